#include "editor/app/StageObject.h"

#include "editor/app/CardSession.h"
#include "editor/document/ObjectKind.h"

#include <array>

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

std::optional<QRectF> RestingBounds(CardSession& session, TXMLObj object) {
    const std::optional<ObjectKind> kind = KindOfWord(object.ObjTypeName());
    if (kind == ObjectKind::Pic) {
        TXMLObjPic picture = object.ObjType().ObjPic();
        return QRectF(picture.PositionX(), picture.PositionY(), picture.Width(), picture.Height());
    }
    if (kind != ObjectKind::Text)
        return std::nullopt;
    TFlashTextF& text = session.Driver().TextCompiler();
    text.Load(object);
    const StageBounds bounds = text.RestingBounds();
    return QRectF(bounds.x, bounds.y, bounds.width, bounds.height);
}

bool SelectObjectAt(CardSession& session, QPointF stagePoint) {
    const std::vector<TXMLObj> objects = session.Document().Movie().Obj().Items();
    for (const ObjectKind kind : std::array{ObjectKind::Text, ObjectKind::Pic})
        for (int index = int(objects.size()) - 1; index >= 0; --index) {
            TXMLObj object = objects[std::size_t(index)];
            if (KindOfWord(object.ObjTypeName()) != kind)
                continue;
            const std::optional<QRectF> bounds = RestingBounds(session, object);
            if (bounds && bounds->contains(stagePoint)) {
                session.Driver().Select(index, std::string(KindWord(kind)));
                return true;
            }
        }
    return false;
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
