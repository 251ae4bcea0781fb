/*
 * Tests the TXML wrappers over pugixml nodes in a CardTree. Reading an element that is missing
 * appends it empty, and a number read from that empty element throws ConversionError while the
 * element stays appended. Writing appends a missing element in call order, or replaces only the
 * text of an existing one and keeps its attributes and comments. Text holding a NUL is refused and
 * the old value stays. The loop flag is on only for "true" in any letter case.
 */
#include "editor/document/CardTree.h"
#include "editor/document/ConversionError.h"
#include "editor/document/TXMLMovie.h"

#include <gtest/gtest.h>

namespace joyvane {
namespace {

// Shows which element was appended last, which is how the tests see whether a read created an
// element.
std::string LastChildName(pugi::xml_node node) { return node.last_child().name(); }

TEST(CreateOnAccess, ReadingAMissingElementAppendsItEmpty) {
    CardTree tree =
        CardTree::Parse("<Movie><Obj><ObjType><ObjPic><Content>a.bmp</Content>"
                        "<EffectName>Fade</EffectName></ObjPic></ObjType></Obj></Movie>",
                        "card.jvd");
    TXMLObjPic picture = TXMLMovie(tree.Movie()).Obj().Item(0).ObjType().ObjPic();

    // EffectValue is absent, so reading it yields an empty string and appends the element.
    EXPECT_EQ(picture.EffectValue(), "");
    EXPECT_EQ(LastChildName(picture.Node()), "EffectValue");
    // EffectName already exists, so reading it appends nothing and EffectValue stays the last
    // child.
    EXPECT_EQ(picture.EffectName(), "Fade");
    EXPECT_EQ(LastChildName(picture.Node()), "EffectValue");

    // The appended ExSpeed is empty and has no number to convert, yet it stays in the tree after
    // the throw.
    EXPECT_THROW(picture.ExSpeed(), ConversionError);
    EXPECT_EQ(LastChildName(picture.Node()), "ExSpeed");
    EXPECT_TRUE(picture.Node().child("ExSpeed").first_child().empty());
}

TEST(CreateOnAccess, WritingAMissingElementAppendsIt) {
    CardTree tree;
    TXMLMovie movie(tree.Movie());
    movie.SetHeight(320);
    movie.SetWidth(390);
    // The elements appear in the order of the setter calls, written with two-space indentation.
    EXPECT_EQ(tree.Serialize(),
              "<Movie>\n  <Height>320</Height>\n  <Width>390</Width>\n</Movie>\n");
}

TEST(ElementWrite, ReplacesTheTextAndKeepsAttributesAndComments) {
    CardTree tree = CardTree::Parse(
        "<Movie><Width unit=\"px\">100<!-- hand made --></Width><BgPic>x.bmp</BgPic></Movie>",
        "card.jvd");
    TXMLMovie movie(tree.Movie());
    movie.SetWidth(-20);
    movie.SetBgPic("");

    // Parsing the serialized text again checks what a save would hold, not just the live tree.
    CardTree saved = CardTree::Parse(tree.Serialize(), "saved.jvd");
    const pugi::xml_node width = saved.Movie().child("Width");
    EXPECT_STREQ(width.text().get(), "-20");
    EXPECT_STREQ(width.attribute("unit").value(), "px");
    EXPECT_STREQ(
        width.find_child([](pugi::xml_node node) { return node.type() == pugi::node_comment; })
            .value(),
        " hand made ");
    // Setting an empty string leaves the element with no child node at all.
    EXPECT_TRUE(saved.Movie().child("BgPic").first_child().empty());
}

TEST(ElementWrite, RefusesTextWithANulCharacter) {
    CardTree tree;
    TXMLMovie movie(tree.Movie());
    movie.SetAuthor("Ann");
    // The explicit length of 7 keeps the NUL and "Bob" in the view; a plain C string would stop at
    // the NUL.
    EXPECT_THROW(movie.SetAuthor(std::string_view("Ann\0Bob", 7)), std::invalid_argument);
    EXPECT_EQ(movie.Author(), "Ann");
}

TEST(Loop, IsOnForTrueInAnyLetterCase) {
    CardTree tree;
    TXMLMovie movie(tree.Movie());
    // Only the whole word "true", in any case, turns looping on; "1" and "Truer" do not.
    for (const auto& [text, looping] : {std::pair{"True", true},
                                        {"TRUE", true},
                                        {"true", true},
                                        {"False", false},
                                        {"", false},
                                        {"1", false},
                                        {"Truer", false}}) {
        movie.SetLoop(text);
        EXPECT_EQ(movie.IsLooping(), looping) << text;
    }
}

} // namespace
} // namespace joyvane
