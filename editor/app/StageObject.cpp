/*
 * Finds and selects the text or picture objects a stage drag can act on. DraggableObject checks
 * the card's current object. RestingBounds loads one object into the driver's picture or text
 * compiler to read where it rests. SelectObjectAt walks the movie's objects through RestingBounds
 * to pick the one under a point.
 */
#include "editor/app/StageObject.h"

#include "editor/app/CardSession.h"
#include "editor/document/ObjectKind.h"

#include <array>

namespace joyvane {

std::optional<int> DraggableObject(CardSession& session) {
    if (!session.HasCard())
        return std::nullopt;
    const std::optional<int> current = session.Editor().CurrentObject();
    if (!current)
        return std::nullopt;
    // KindOfWord yields nullopt for a type name it does not know; nullopt differs from both kinds
    // below, so such an object is rejected.
    const std::optional<ObjectKind> kind =
        KindOfWord(session.Document().Movie().Obj().Item(*current).ObjTypeName());
    if (kind != ObjectKind::Text && kind != ObjectKind::Pic)
        return std::nullopt;
    return current;
}

std::optional<QRectF> RestingBounds(CardSession& session, TXMLObj object) {
    const std::optional<ObjectKind> kind = KindOfWord(object.ObjTypeName());
    StageBounds bounds;
    if (kind == ObjectKind::Pic) {
        // Load replaces the compiler's state with this object's, so the bounds are read before any
        // other object is loaded into it.
        TFlashPicF& picture = session.Driver().PicCompiler();
        picture.Load(object);
        bounds = picture.RestingBounds();
    } else if (kind == ObjectKind::Text) {
        TFlashTextF& text = session.Driver().TextCompiler();
        text.Load(object);
        bounds = text.RestingBounds();
    } else {
        return std::nullopt;
    }
    return QRectF(bounds.x, bounds.y, bounds.width, bounds.height);
}

bool SelectObjectAt(CardSession& session, QPointF stagePoint) {
    const std::vector<TXMLObj> objects = session.Document().Movie().Obj().Items();
    // A whole pass over the texts runs before any picture is tried, and each pass counts down from
    // the last index. If a text and a picture both cover the point, the text wins; between two
    // texts, the later one wins.
    for (const ObjectKind kind : std::array{ObjectKind::Text, ObjectKind::Pic})
        for (int index = int(objects.size()) - 1; index >= 0; --index) {
            TXMLObj object = objects[std::size_t(index)];
            if (KindOfWord(object.ObjTypeName()) != kind)
                continue;
            const std::optional<QRectF> bounds = RestingBounds(session, object);
            if (bounds && bounds->contains(stagePoint)) {
                // The index is the object's place in Items(), the same list DraggableObject reads
                // through Item(*current).
                session.Editor().SetCurrentObject(index);
                return true;
            }
        }
    return false;
}

} // namespace joyvane
