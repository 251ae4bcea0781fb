/*
 * Builds the benchmark cards in a CardDocument: text and picture objects come from CreateObject
 * and get their content, face or size and an effect. Each picture's JPEG is also copied to the
 * path MediaFilePath derives from the document folder and the object's name. MakeBusyCard starts
 * from the blank template and adds ten text and picture pairs.
 */
#include "BenchCards.h"

#include "editor/document/MediaFilePath.h"

namespace benchcards {

using namespace joyvane;

void AddText(CardDocument& document, const std::string& content, const char* effect) {
    TXMLObjText text = document.CreateObject(ObjectKind::Text, 0).ObjType().ObjText();
    text.SetContent(content);
    text.SetFontName(kTextFace);
    text.SetEffectName(effect);
}

void AddPicture(CardDocument& document, std::int32_t width, std::int32_t height,
                const std::filesystem::path& jpeg, const char* effect) {
    TXMLObj object = document.CreateObject(ObjectKind::Pic, 0);
    TXMLObjPic picture = object.ObjType().ObjPic();
    picture.SetContent(jpeg.string());
    picture.SetWidth(width);
    picture.SetHeight(height);
    picture.SetEffectName(effect);
    // With overwrite_existing, rebuilding a card replaces a media file of the same object name;
    // copy_file would otherwise fail on an existing destination.
    std::filesystem::copy_file(jpeg,
                               MediaFilePath(document.DocumentFolder(), object.ObjName(), ".jpg"),
                               std::filesystem::copy_options::overwrite_existing);
}

void MakeBusyCard(CardDocument& document, const std::filesystem::path& templateFolder) {
    document.NewFromTemplate(templateFolder / "blank.jvd");
    const std::string line(127, 'W');
    for (int index = 0; index < 10; ++index) {
        // Even indexes 0, 2, …, 8 take "Sin" and odd ones "Come In", five each; every text is
        // followed by its picture.
        AddText(document, line, index % 2 == 0 ? "Sin" : "Come In");
        AddPicture(document, 160, 120, templateFolder / "Pic_1.jpg", "Zoom In");
    }
}

} // namespace benchcards
