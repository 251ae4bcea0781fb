/*
 * Describes a card's objects for the list subcommand and finds where texts and pictures stand for
 * the move subcommand. LineOf gathers one object's name, kind and frames into an ObjectLine, and
 * adds its effect, position and media file name according to its kind. ListObjects then turns each
 * line into a tab-separated table row or a JSON object. ObjectPosition is used in both places:
 * LineOf calls it for each recognised kind except sound, and it throws for any kind other than
 * text or picture.
 */
#include "editor/cli/CardListing.h"

#include "editor/document/MediaFilePath.h"
#include "editor/document/ObjectKind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <ostream>
#include <stdexcept>

namespace cli {

namespace {

struct ObjectLine {
    std::string name;
    std::string kind;
    int start = 0;
    int end = 0;
    std::string effect;
    std::optional<std::pair<int, int>> position;
    std::string media;
};

// An object whose type name KindOfWord does not recognise keeps only its name, kind word and
// frames. Its effect, position and media stay empty, so both forms of the listing leave them out.
ObjectLine LineOf(joyvane::CardDocument& document, int index) {
    joyvane::TXMLObj object = document.Movie().Obj().Item(index);
    ObjectLine line{
        object.ObjName(), object.ObjTypeName(), object.StartTime(), object.EndTime(), {}, {}, {}};
    const std::optional<joyvane::ObjectKind> kind = joyvane::KindOfWord(line.kind);
    if (!kind)
        return line;
    if (*kind != joyvane::ObjectKind::Sound) {
        line.position = ObjectPosition(document, index);
        // The effect is read from the text part for a text and from the picture part for every
        // other non-sound kind.
        line.effect = *kind == joyvane::ObjectKind::Text ? object.ObjType().ObjText().EffectName()
                                                         : object.ObjType().ObjPic().EffectName();
    }
    // Each kind except text gets a media file name. The name is built from the document folder,
    // the object's name and the kind's extension, and only the file name part is kept, not the
    // folder.
    if (*kind != joyvane::ObjectKind::Text)
        line.media = joyvane::MediaFilePath(document.DocumentFolder(), line.name,
                                            joyvane::MediaExtension(*kind))
                         .filename()
                         .string();
    return line;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

std::pair<int, int> ObjectPosition(joyvane::CardDocument& document, int index) {
    joyvane::TXMLObj object = document.Movie().Obj().Item(index);
    const std::optional<joyvane::ObjectKind> kind = joyvane::KindOfWord(object.ObjTypeName());
    if (kind == joyvane::ObjectKind::Text)
        return {object.ObjType().ObjText().PositionX(), object.ObjType().ObjText().PositionY()};
    if (kind == joyvane::ObjectKind::Pic)
        return {object.ObjType().ObjPic().PositionX(), object.ObjType().ObjPic().PositionY()};
    throw std::runtime_error(object.ObjName() + " has no place on the stage.");
}

// Table rows are written as each object is read. JSON entries are collected and written once at
// the end. So if an object throws part way through, table rows already written stay on the output,
// but no JSON is written at all.
void ListObjects(joyvane::CardDocument& document, ListingForm form, std::ostream& out) {
    const int count = document.Movie().Obj().Count();
    QJsonArray array;
    for (int index = 0; index < count; ++index) {
        const ObjectLine line = LineOf(document, index);
        if (form == ListingForm::Table) {
            // Each row has tab-separated fields in this order: name, kind, "frames 0-30", then the
            // optional effect, "at 10,20" and the media file name. Optional fields are left out
            // when they are empty.
            out << line.name << "\t" << line.kind << "\tframes " << line.start << "-" << line.end;
            if (!line.effect.empty())
                out << "\t" << line.effect;
            if (line.position)
                out << "\tat " << line.position->first << "," << line.position->second;
            if (!line.media.empty())
                out << "\t" << line.media;
            out << "\n";
            continue;
        }
        QJsonObject entry{{"name", Text(line.name)},
                          {"kind", Text(line.kind)},
                          {"start", line.start},
                          {"end", line.end}};
        if (!line.effect.empty())
            entry["effect"] = Text(line.effect);
        // Position becomes a two-element [x, y] array. Keys for empty optional fields are left out
        // rather than written empty.
        if (line.position)
            entry["position"] = QJsonArray{line.position->first, line.position->second};
        if (!line.media.empty())
            entry["media"] = Text(line.media);
        array.append(entry);
    }
    if (form == ListingForm::Json)
        out << QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace cli
