/*
 * Parses JSON into an ordered tree in which repeated keys survive as separate members. Parser
 * events drive a builder that keeps a stack of the open containers: a value goes into the
 * container on top, and a start event also pushes the new container. A key event comes before its
 * member's value, so the name waits in the top frame until the value is placed. The builder writes
 * straight into the reader's root and duplicate list.
 */
#include "platform/core/JsonOrderedReader.h"

#include <set>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace plat {

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree from SAX events; objects get members appended in file order, repeats included.
class OrderedBuilder : public nlohmann::json_sax<Json> {
public:
    OrderedBuilder(Json& root, std::vector<std::string>& duplicates)
        : m_root(root), m_duplicates(duplicates) {}

    bool null() override { return Put(Json(nullptr)); }
    bool boolean(bool v) override { return Put(Json(v)); }
    bool number_integer(number_integer_t v) override { return Put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Put(Json(v)); }
    bool string(string_t& v) override { return Put(Json(v)); }
    bool binary(binary_t& v) override { return Put(Json::binary(v)); }

    bool start_object(std::size_t) override {
        if (TooDeep()) return false;
        Json* made = Place(Json::object());
        // The stored address stays valid while this frame is open: the parent can only grow, and
        // so move its elements, after the child has been popped.
        m_stack.push_back({made, {}, {}});
        return true;
    }
    bool key(string_t& k) override {
        Frame& top = m_stack.back();
        // The first use of a key enters the set and later ones are listed, so a key written three
        // times in one object gives two entries.
        if (!top.keys.insert(k).second) m_duplicates.push_back(Pointer().append("/").append(Escape(k)));
        top.key = k;
        return true;
    }
    bool end_object() override {
        m_stack.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        if (TooDeep()) return false;
        Json* made = Place(Json::array());
        m_stack.push_back({made, {}, {}});
        return true;
    }
    bool end_array() override {
        m_stack.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) override {
        m_error = "at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

    const std::string& Error() const { return m_error; }

private:
    // One open container. The key set and the pending key are used for objects only and stay empty
    // for arrays.
    struct Frame {
        Json* value;
        std::set<std::string> keys;
        std::string key;
    };

    bool TooDeep() {
        // Checked before the push, so with a limit of 3 the fourth nested container is refused.
        // Returning false from the event stops the parser.
        if (static_cast<int>(m_stack.size()) < JsonReader::MaxDepth) return false;
        m_error = JsonReader::TooDeep(JsonReader::MaxDepth);
        return true;
    }

    bool Put(Json&& v) {
        Place(std::move(v));
        return true;
    }

    // Adds a value where the parser stands and answers its address.
    Json* Place(Json&& v) {
        // No open container means this value is the document's root.
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        Json* parent = m_stack.back().value;
        if (parent->is_array()) {
            parent->push_back(std::move(v));
            return &parent->back();
        }
        // The ordered map is a vector of pairs; appending to it directly keeps a repeated key as its own
        // member.
        auto* members = parent->get_ptr<Json::object_t*>();
        auto& base = static_cast<std::vector<std::pair<const std::string, Json>>&>(*members);
        base.emplace_back(m_stack.back().key, std::move(v));
        return &base.back().second;
    }

    // Builds the path of the innermost open container from its ancestors; the root adds nothing.
    // The child is already in its parent, so an array parent's last index, size - 1, is the
    // child's. With a root array, its first object and that object's "dic" open, the result is
    // "/0/dic".
    std::string Pointer() const {
        std::string p;
        for (std::size_t i = 0; i < m_stack.size(); ++i) {
            if (i == 0) continue;
            const Frame& parent = m_stack[i - 1];
            if (parent.value->is_array())
                p.append("/").append(std::to_string(parent.value->size() - 1));
            else
                p.append("/").append(Escape(parent.key));
        }
        return p;
    }

    // JSON pointer escaping, done in one pass so the '~' of an inserted "~1" is not escaped again:
    // "a/b~c" becomes "a~1b~0c".
    static std::string Escape(const std::string& k) {
        std::string out;
        for (char c : k) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out.push_back(c);
        }
        return out;
    }

    Json& m_root;
    std::vector<std::string>& m_duplicates;
    std::vector<Frame> m_stack;
    std::string m_error;
};

}  // namespace

bool JsonOrderedReader::Parse(std::string_view text, std::string_view what) {
    m_root = Json();
    m_duplicates.clear();
    m_error.clear();
    OrderedBuilder builder(m_root, m_duplicates);
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        m_error = builder.Error().empty() ? "malformed JSON" : builder.Error();
        Log::Error("Can not parse {} as JSON {}", what, m_error);
        // Drops the partly built tree. Duplicates found before the error stay listed.
        m_root = Json();
        return false;
    }
    return true;
}

}  // namespace plat
