#include "editor/app/StageObject.h"

#include "editor/app/CardSession.h"
#include "editor/document/ObjectKind.h"

namespace joyvane {

std::optional<TXMLObj> DraggableObject(CardSession& session) {
    if (!session.HasCard())
        return std::nullopt;
    const TFlashCard& driver = session.Driver();
    const std::optional<ObjectKind> kind = KindOfWord(driver.SelectedKind());
    if (kind != ObjectKind::Text && kind != ObjectKind::Pic)
        return std::nullopt;
    IXMLObjList& objects = session.Document().Movie().Obj();
    if (driver.SelectedIndex() < 0 || driver.SelectedIndex() >= objects.Count())
        return std::nullopt;
    return objects.Item(driver.SelectedIndex());
}

std::optional<QRect> RestingBounds(TXMLObj object) {
    if (KindOfWord(object.ObjTypeName()) != ObjectKind::Pic)
        return std::nullopt;
    TXMLObjPic picture = object.ObjType().ObjPic();
    return QRect(picture.PositionX(), picture.PositionY(), picture.Width(), picture.Height());
}

void MoveObject(TXMLObj object, QPoint offset) {
    if (KindOfWord(object.ObjTypeName()) == ObjectKind::Text) {
        TXMLObjText text = object.ObjType().ObjText();
        text.SetPositionX(text.PositionX() + offset.x());
        text.SetPositionY(text.PositionY() + offset.y());
    } else {
        TXMLObjPic picture = object.ObjType().ObjPic();
        picture.SetPositionX(picture.PositionX() + offset.x());
        picture.SetPositionY(picture.PositionY() + offset.y());
    }
}

} // namespace joyvane
