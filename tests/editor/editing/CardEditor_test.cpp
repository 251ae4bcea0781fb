// The editing core on a real card in a scratch folder: every command is a
// step that undo takes back and redo makes again, byte for byte, media
// files included; and the rules an edit follows.
#include "editor/editing/CardEditor.h"

#include "MediaFixtures.h"
#include "support/ScratchFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace joyvane {
namespace {

// The build directory given by the JOYVANE_BIN_DIR macro, under which the template folder lies.
const std::filesystem::path kBin(JOYVANE_BIN_DIR);

// Reads the whole file in binary mode, so media bytes compare exactly.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// What a step must give back: the document's text and every media file of
// the card's folder.
struct CardContents {
    std::string document;
    // Media file name mapped to that file's bytes.
    std::map<std::string, std::string> media;
    // The defaulted comparison checks the text and every media file together, so a single
    // expectation covers a whole step.
    bool operator==(const CardContents&) const = default;
};

// Public, so that the table of commands below reaches the card.
class CardEditorTest : public testing::Test {
public:
    // The card folder must exist before the template loads into it, and the editor is made only
    // after the document holds the template. Source media is written to the scratch root, outside
    // the card folder, so Contents sees a file only once a command has imported it.
    CardEditorTest() {
        std::filesystem::create_directories(m_scratch / "card");
        m_document.NewFromTemplate(kBin / "template" / "normal.jvd");
        m_editorOwned = std::make_unique<CardEditor>(m_document, m_scratch / "history");
        std::filesystem::copy_file(kBin / "template" / "Pic_1.jpg", m_scratch / "photo.jpg");
        std::filesystem::copy_file(kBin / "template" / "Sound_1.wav", m_scratch / "tune.wav");
        mediatest::WritePicture(m_scratch / "large.bmp", {1024, 768}, Qt::darkCyan, "bmp");
        mediatest::WriteMp3Tone(m_scratch / "tune.mp3", 44100, 2, 1);
    }

    // Files whose names begin with "Untitled." are left out; the document itself is compared
    // through Text().
    CardContents Contents() {
        CardContents contents{m_document.Text(), {}};
        for (const auto& entry : std::filesystem::directory_iterator(m_document.DocumentFolder())) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("Untitled."))
                contents.media[name] = ReadFile(entry.path());
        }
        return contents;
    }
    // Linear search by object name; a missing name records a failure and returns -1 instead of
    // ending the test.
    int IndexOf(const std::string& name) {
        std::vector<TXMLObj> objects = m_document.Movie().Obj().Items();
        for (int index = 0; index < int(objects.size()); ++index)
            if (objects[std::size_t(index)].ObjName() == name)
                return index;
        ADD_FAILURE() << "no object " << name;
        return -1;
    }
    // Created in the constructor body, after the template has loaded, which is why it is held
    // through a unique_ptr.
    CardEditor& Editor() { return *m_editorOwned; }
    TXMLObj Object(const std::string& name) { return m_document.Movie().Obj().Item(IndexOf(name)); }

    // Declared before m_document, so the scratch folder exists when m_document is built from its
    // path; members are built in declaration order.
    testsupport::ScratchFolder m_scratch;
    CardDocument m_document{m_scratch / "card"};
    std::unique_ptr<CardEditor> m_editorOwned;
};

// Each command runs on the same template card, because the last undo of every loop pass puts the
// card back.
TEST_F(CardEditorTest, EveryCommandIsUndoneAndRedoneByteForByte) {
    const struct {
        const char* name;
        std::function<void(CardEditorTest&)> command;
    } commands[] = {
        {"insert text", [](auto& t) { t.Editor().InsertObject(ObjectKind::Text); }},
        {"insert picture", [](auto& t) { t.Editor().InsertPicture(t.m_scratch / "photo.jpg"); }},
        {"insert sound", [](auto& t) { t.Editor().InsertSound(t.m_scratch / "tune.wav"); }},
        {"insert a picture scaled to fit",
         [](auto& t) {
             t.Editor().InsertPicture(t.m_scratch / "large.bmp", PictureFit::ScaleDown);
         }},
        {"insert an MP3", [](auto& t) { t.Editor().InsertSound(t.m_scratch / "tune.mp3"); }},
        {"delete", [](auto& t) { t.Editor().DeleteObject(t.IndexOf("Pic_1")); }},
        {"rename a picture",
         [](auto& t) { t.Editor().RenameObject(t.IndexOf("Pic_1"), "Balloons"); }},
        {"rename a text", [](auto& t) { t.Editor().RenameObject(t.IndexOf("Text_2"), "Wish"); }},
        {"drop", [](auto& t) { t.Editor().DropObject(t.IndexOf("Pic_1"), 0); }},
        {"step", [](auto& t) { t.Editor().StepObject(t.IndexOf("Pic_1"), ListStep::Down); }},
        {"set a field", [](auto& t) { t.Editor().SetObjectField(0, ObjectField::PositionX, 77); }},
        {"move", [](auto& t) { t.Editor().MoveObject(t.IndexOf("Pic_1"), 10, -5); }},
        {"replace media",
         [](auto& t) { t.Editor().ReplaceMedia(t.IndexOf("Sound_1"), t.m_scratch / "tune.wav"); }},
        {"stage", [](auto& t) { t.Editor().SetStage(StageField::Rate, 24); }},
        {"resize", [](auto& t) { t.Editor().ResizeStage(500, 400); }},
        {"background", [](auto& t) { t.Editor().SetBackground(0x336699); }},
        {"loop", [](auto& t) { t.Editor().SetLoop(false); }},
    };
    for (const auto& entry : commands) {
        SCOPED_TRACE(entry.name);
        const CardContents before = Contents();
        entry.command(*this);
        const CardContents after = Contents();
        // A command that changed nothing would pass undo and redo trivially, so a change is
        // required first.
        EXPECT_NE(after, before) << "the command changed nothing";
        Editor().History().undo();
        EXPECT_EQ(Contents(), before);
        Editor().History().redo();
        EXPECT_EQ(Contents(), after);
        // Returns the card to its starting state for the next command.
        Editor().History().undo();
    }
}

TEST_F(CardEditorTest, AGestureIsOneStepAndTheSavedStateFollowsUndo) {
    // Records the current state as the saved one; IsModified then depends on where undo and redo
    // leave the history.
    Editor().MarkSaved();
    const CardContents saved = Contents();
    Editor().BeginGesture();
    // Speeds 10, 15, 20, 25 and 30: five edits that the gesture turns into one step.
    for (int speed = 10; speed <= 30; speed += 5)
        Editor().SetObjectField(IndexOf("Text_1"), ObjectField::ExSpeed, speed);
    Editor().EndGesture();
    Editor().MoveObject(IndexOf("Text_1"), 3, 3);
    // One step for the gesture and one for the move.
    EXPECT_EQ(Editor().History().count(), 2);
    EXPECT_TRUE(Editor().IsModified());
    Editor().History().undo();
    Editor().History().undo();
    EXPECT_EQ(Contents(), saved);
    // Undoing back to the saved state clears the modified flag, and the redo below sets it again.
    EXPECT_FALSE(Editor().IsModified());
    Editor().History().redo();
    EXPECT_TRUE(Editor().IsModified());
    EXPECT_EQ(Editor().History().undoText(), QStringLiteral("Change ExSpeed of Text_1"));
}

TEST_F(CardEditorTest, NewObjectsGetFreeNamesAtTheCurrentFrame) {
    Editor().SetCurrentFrame(30);
    // The current frame is 30, but a sound still starts at frame 0.
    const int sound = Editor().InsertObject(ObjectKind::Sound);
    EXPECT_EQ(Object("Sound_2").StartTime(), 0) << "a sound starts with the card";
    EXPECT_EQ(Editor().CurrentObject(), sound);
    // Names are the next free numbers after the template's objects; each text spans frames 30 to
    // 39.
    for (const char* name : {"Text_4", "Text_5"}) {
        Editor().InsertObject(ObjectKind::Text);
        EXPECT_EQ(Object(name).StartTime(), 30);
        EXPECT_EQ(Object(name).EndTime(), 39);
    }
}

// Choosing an effect sets its length; the speed moves the end; typed numbers
// are held to their field's range.
TEST_F(CardEditorTest, FieldsFollowTheirRules) {
    const int text = Editor().InsertObject(ObjectKind::Text);
    const int picture = Editor().InsertObject(ObjectKind::Pic);
    // Both objects start at frame 4, so each end time in the table is 4 plus the effect's length.
    Editor().SetObjectField(text, ObjectField::StartTime, 4);
    Editor().SetObjectField(picture, ObjectField::StartTime, 4);
    const struct {
        int object;
        ObjectField field;
        FieldValue value;
        ObjectField shown;
        std::int32_t expected;
    } cases[] = {
        {text, ObjectField::EffectName, std::string("Rotate"), ObjectField::ExSpeed, 49},
        {text, ObjectField::EffectName, std::string("Rotate"), ObjectField::EndTime, 53},
        {text, ObjectField::EffectName, std::string("-- None --"), ObjectField::EndTime, 13},
        {text, ObjectField::ExSpeed, 250, ObjectField::ExSpeed, 200},
        {text, ObjectField::ExSpeed, 250, ObjectField::EndTime, 204},
        {text, ObjectField::ExScale, -20, ObjectField::ExScale, -10},
        {picture, ObjectField::EffectName, std::string("Zoom In"), ObjectField::EndTime, 28},
        {picture, ObjectField::Width, 0, ObjectField::Width, 1},
    };
    for (const auto& entry : cases) {
        Editor().SetObjectField(entry.object, entry.field, entry.value);
        TXMLObj object = m_document.Movie().Obj().Item(entry.object);
        // Any field other than the three named here is read as the picture's width.
        const std::int32_t read =
            entry.shown == ObjectField::EndTime   ? object.EndTime()
            : entry.shown == ObjectField::ExSpeed ? object.ObjType().ObjText().ExSpeed()
            : entry.shown == ObjectField::ExScale ? object.ObjType().ObjText().ExScale()
                                                  : object.ObjType().ObjPic().Width();
        EXPECT_EQ(read, entry.expected)
            << RuleOf(KindOfWord(object.ObjTypeName()).value(), entry.field)->element;
    }
}

// A refused command leaves the card and its folder as they were, and is no
// step.
TEST_F(CardEditorTest, ARefusedCommandChangesNothing) {
    // A file named as a wave whose bytes are text.
    std::ofstream(m_scratch / "notes.wav") << "not a sound";
    const CardContents before = Contents();
    // Each command must throw std::runtime_error and leave the text and every media file
    // untouched. The large bitmap is given no fit argument, and the MP3 comes with a callback that
    // returns false.
    const std::function<void()> refused[] = {
        [&] { Editor().InsertPicture(m_scratch / "large.bmp"); },
        [&] { Editor().InsertSound(m_scratch / "notes.wav"); },
        [&] { Editor().InsertSound(m_scratch / "tune.mp3", [](double) { return false; }); },
        [&] { Editor().ReplaceMedia(IndexOf("Pic_1"), m_scratch / "missing.jpg"); },
        [&] { Editor().SetObjectField(0, ObjectField::EffectName, std::string("Wobble")); },
        [&] { Editor().SetObjectField(IndexOf("Sound_1"), ObjectField::FontSize, 12); },
        [&] { Editor().DropObject(0, 99); },
        // A picture's or sound's name is also its media file's: two objects of
        // one name would share a file, and a name must make a file name.
        [&] { Editor().RenameObject(IndexOf("Text_2"), "Pic_1"); },
        [&] { Editor().RenameObject(IndexOf("Pic_1"), ""); },
        [&] { Editor().RenameObject(IndexOf("Pic_1"), "../Pic_9"); },
    };
    for (const auto& command : refused) {
        EXPECT_THROW(command(), std::runtime_error);
        EXPECT_EQ(Contents(), before);
    }
    // No refused command may add a step to the history.
    EXPECT_EQ(Editor().History().count(), 0);
}

TEST_F(CardEditorTest, ABitmapBecomesAJpegOfItsSize) {
    QImage small(200, 150, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    ASSERT_TRUE(small.save(QString::fromStdString((m_scratch / "small.bmp").string())));
    // Stored as Pic_2.jpg because the template already holds Pic_1; the check below looks for the
    // JPEG start marker.
    const int picture = Editor().InsertPicture(m_scratch / "small.bmp");
    TXMLObjPic stored = m_document.Movie().Obj().Item(picture).ObjType().ObjPic();
    EXPECT_EQ(stored.Width(), 200);
    EXPECT_EQ(stored.Height(), 150);
    EXPECT_TRUE(ReadFile(m_document.DocumentFolder() / "Pic_2.jpg").starts_with("\xFF\xD8"));
}

// A picture scaled to fit stores the size it became; a sound becomes a wave
// file of one channel at 22 050 samples a second under the object's name,
// and the object keeps the name of the file the user chose.
TEST_F(CardEditorTest, ImportedMediaIsStoredUnderTheObjectsName) {
    const int picture = Editor().InsertPicture(m_scratch / "large.bmp", PictureFit::ScaleDown);
    TXMLObjPic stored = m_document.Movie().Obj().Item(picture).ObjType().ObjPic();
    // Scaled to fit, 1024 x 768 keeps its 4:3 shape at 800 x 600.
    EXPECT_EQ(stored.Width(), 800);
    EXPECT_EQ(stored.Height(), 600);
    EXPECT_TRUE(ReadFile(m_document.DocumentFolder() / "Pic_2.jpg").starts_with("\xFF\xD8"));

    const int sound = Editor().InsertSound(m_scratch / "tune.mp3");
    // The object's Content keeps the chosen file's path, while the converted bytes go to
    // Sound_2.wav.
    EXPECT_EQ(m_document.Movie().Obj().Item(sound).ObjType().ObjSound().Content(),
              (m_scratch / "tune.mp3").string());
    const std::string wave = ReadFile(m_document.DocumentFolder() / "Sound_2.wav");
    // Longer than a 44-byte header, so some sample data follows it.
    ASSERT_GT(wave.size(), 44u);
    // At byte 22 a wave header holds a 16-bit channel count followed by a 32-bit rate, both
    // little-endian; 0x00005622 is 22050.
    const std::string monoAt22050("\x01\x00\x22\x56\x00\x00", 6);
    EXPECT_EQ(wave.substr(22, 6), monoAt22050);
}

} // namespace
} // namespace joyvane
