#include "editor/document/CardTree.h"

#include "editor/document/CardLimits.h"
#include "editor/document/QuotedExcerpt.h"

#include "common/ReadOnlyFile.h"

#include <sstream>
#include <stdexcept>

namespace joyvane {

namespace {

// Keeps everything a hand-edited file may hold. Whitespace between elements
// is left out because the writer indents anew; whitespace that is the whole
// text of an element (a text object of spaces) is kept.
constexpr unsigned parseOptions = pugi::parse_full | pugi::parse_ws_pcdata_single;

bool StartsWithByteOrderMark(std::string_view bytes) {
    for (std::string_view mark : {std::string_view("\xEF\xBB\xBF"), std::string_view("\xFE\xFF"),
                                  std::string_view("\xFF\xFE")})
        if (bytes.substr(0, mark.size()) == mark)
            return true;
    return bytes.substr(0, 4) == std::string_view("\0\0\xFE\xFF", 4);
}

// Stops the walk at the first node nested deeper than a card may nest.
class NestingLimit final : public pugi::xml_tree_walker {
public:
    bool for_each(pugi::xml_node&) override { return depth() < kMaxCardNestingDepth; }
};

[[noreturn]] void NotACard(const std::string& source, const std::string& reason) {
    throw std::runtime_error("\"" + source + "\" is not a card: " + reason + ".");
}

// Only a regular file is read, and only up to the size it had when opened:
// a pipe or a device would never end.
std::string ReadCardFile(const std::filesystem::path& file) {
    const common::ReadOnlyFile input(file);
    if (input.Size() > kMaxCardBytes)
        NotACard(file.string(), "it is larger than the " + std::to_string(kMaxCardBytes >> 20) +
                                    " MB a card may have");
    std::string bytes(static_cast<std::size_t>(input.Size()), '\0');
    input.ReadAt(0, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    return bytes;
}

} // namespace

CardTree::CardTree() : m_document(std::make_unique<pugi::xml_document>()) {
    m_document->append_child("Movie");
}

CardTree CardTree::Load(const std::filesystem::path& file) {
    return Parse(ReadCardFile(file), file.string());
}

CardTree CardTree::Parse(std::string_view bytes, const std::string& source) {
    CardTree tree;
    const pugi::xml_parse_result result =
        tree.m_document->load_buffer(bytes.data(), bytes.size(), parseOptions);
    if (!result)
        NotACard(source,
                 std::string(result.description()) + " at byte " + std::to_string(result.offset));
    NestingLimit nesting;
    if (!tree.m_document->traverse(nesting))
        NotACard(source, "its elements are nested more than " +
                             std::to_string(kMaxCardNestingDepth) + " levels deep");
    const std::string root = tree.Movie().name();
    if (root != "Movie")
        NotACard(source, root.empty()
                             ? "it has no root element"
                             : "its root element is " + QuotedExcerpt(root) + ", not \"Movie\"");
    tree.m_encoding = result.encoding;
    tree.m_byteOrderMark = StartsWithByteOrderMark(bytes);
    return tree;
}

std::string CardTree::Serialize() const {
    std::ostringstream output;
    unsigned options = pugi::format_indent | pugi::format_no_declaration;
    if (m_byteOrderMark)
        options |= pugi::format_write_bom;
    m_document->save(output, "  ", options, m_encoding);
    return output.str();
}

} // namespace joyvane
