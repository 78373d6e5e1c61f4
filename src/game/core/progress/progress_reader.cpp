// The stream is first read into inert nodes that point into the input; the names of its classes never make
// anything. The progress record is then picked out of them.
#include <deque>

#include "game/core/progress/progress_format.h"

namespace karn {
namespace {

using nrbf::Record;
using nrbf::Type;

// Thrown on input that breaks the format, and caught in DecodeProgress, so it never leaves this
// file.
struct Malformed {};

void Require(bool condition) {
    if (!condition) throw Malformed{};
}

// The two lists run in parallel: types[i] belongs to members[i]. The names are views into the
// input, which must outlive the shape.
struct ClassShape {
    std::string_view name;
    std::vector<std::string_view> members;
    std::vector<Type> types;
};

/// A string, an object or an array.
struct Node {
    // Set for a string only, as shape is for an object only; an array has neither.
    std::optional<std::string_view> text;
    const ClassShape* shape = nullptr;
    /// An object's members or an array's items: the number for a primitive, else a node's id, or 0 for null.
    /// A run of nulls in an array is kept as one.
    std::vector<int> values;
};

class Reader {
public:
    // The allowance grows with the input: a file of 1000 bytes may cost at most 16000 units of
    // Spend.
    explicit Reader(std::string_view bytes) : _rest(bytes), _allowance(bytes.size() * kMostGrowth) {}

    // Reads every record before it looks at one, because an object may refer to another that comes
    // later in the stream. Only then does it follow ids from the root.
    PlayerProgress Read() {
        Require(static_cast<Record>(Byte()) == Record::StreamHeader);
        const int rootId = Int();
        Int();
        // The two numbers must be read in this order, which the left-to-right evaluation of &&
        // ensures.
        Require(Int() == 1 && Int() == 0);
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadValue(record, 0);

        const Node& root = At(rootId);
        Require(root.shape && root.shape->name == nrbf::kProgressClass);
        PlayerProgress progress{
            TakeString(Member(root, "lastLevelReached")), TakeString(Member(root, "lastLevelPlayed")), {}};
        const int mapId = Member(root, "bonusCollectables");
        if (mapId == 0 || Member(At(mapId), "HashSize") == 0) return progress;  // an empty map has no pairs
        // A null pair has id 0, which no node carries, so At rejects the file. When a key appears
        // twice, the later list replaces the earlier one.
        for (const int pairId : At(Member(At(mapId), "KeyValuePairs")).values) {
            progress.bonusCollectables[TakeString(Member(At(pairId), "key"))] =
                TakeList(Member(At(pairId), "value"));
        }
        return progress;
    }

private:
    // Bounds the recursion of ReadValue. EncodeProgress gets no deeper than 2, for the key of a
    // pair inside the pairs array.
    static constexpr int kDeepestNesting = 8;
    // Strings and lists may be shared, so the result can be larger than the file; but not by much.
    static constexpr size_t kMostGrowth = 16;

    // ---- The stream

    std::string_view Bytes(size_t count) {
        // Every read comes through here, so this one check keeps the whole reader inside the
        // input.
        Require(count <= _rest.size());
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    uint8_t Byte() { return static_cast<uint8_t>(Bytes(1)[0]); }

    // Lowest byte first: 2C 01 00 00 gives 300, and four bytes of FF give -1. It is put together
    // unsigned so that no shift reaches a sign bit.
    int Int() {
        uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8) number |= static_cast<uint32_t>(Byte()) << shift;
        return static_cast<int>(number);
    }

    // A negative count is refused here, before it could turn into a huge unsigned size.
    int Count() {
        const int count = Int();
        Require(count >= 0);
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a set high bit says that another
    // byte follows. AC 02 is 44 + (2 << 7) = 300. A length that needs more than four bytes is
    // refused.
    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0; shift < 28; shift += 7) {
            const uint8_t byte = Byte();
            length |= static_cast<size_t>(byte & 0x7f) << shift;
            if (byte < 0x80) return Bytes(length);
        }
        throw Malformed{};
    }

    // Library records may stand before any other record; their id and name are read only to get
    // past them.
    Record NextRecord() {
        auto record = static_cast<Record>(Byte());
        for (; record == Record::Library; record = static_cast<Record>(Byte())) {
            Int();
            Text();
        }
        return record;
    }

    // Consumes what the stream adds for a member's or an item's type. The one primitive allowed is
    // the 32-bit integer, since ReadValue reads each primitive as one Int. The last check relies
    // on the order of the enumerators.
    void SkipTypeDetails(Type type) {
        if (type == Type::Primitive) Require(Byte() == nrbf::kInt32);
        if (type == Type::SystemClass || type == Type::Class) Text();
        if (type == Type::Class) Int();
        Require(type <= Type::StringArray);
    }

    const ClassShape& ReadShape(Record record) {
        // This record spells out no members but gives the id of an earlier object of the same
        // class, whose shape is shared.
        if (record == Record::ClassWithId) {
            const ClassShape* known = At(Int()).shape;
            Require(known != nullptr);
            return *known;
        }
        ClassShape& shape = _shapes.emplace_back();
        shape.name = Text();
        for (int left = Count(); left > 0; --left) shape.members.push_back(Text());
        // All the type bytes come first and the details follow in a second run, so the two loops
        // cannot be merged.
        for (const char type : Bytes(shape.members.size())) shape.types.push_back(static_cast<Type>(type));
        for (const Type type : shape.types) SkipTypeDetails(type);
        if (record == Record::ClassWithMembersAndTypes) Int();
        return shape;
    }

    // A run of nulls uses up several places but adds one 0. For a count of 5, one string and a run
    // of 4 leave two values. Each round consumes input, so a false count ends in Malformed rather
    // than in endless work.
    void ReadItems(Node& array, int count, int depth) {
        while (count > 0) {
            const Record record = NextRecord();
            const bool isRun = record == Record::FewNulls || record == Record::ManyNulls;
            const int length = !isRun ? 1 : record == Record::FewNulls ? Byte() : Count();
            array.values.push_back(isRun ? 0 : ReadValue(record, depth));
            count -= length;
        }
        // A run that is longer than the places left takes the count below zero.
        Require(count == 0);
    }

    /// Returns the id of the node that the record is or refers to.
    int ReadValue(Record record, int depth) {
        // A null has no id to read. The id of a reference is returned unchecked, since its node
        // may come later; At checks it when it is used.
        if (record == Record::Null) return 0;
        const int id = Int();
        if (record == Record::Reference) return id;
        // Refusing an id already in use means that no node is overwritten while another still
        // reads into it.
        Require(depth < kDeepestNesting && id != 0 && !_nodes.contains(id));
        // The node is entered before its contents are read. The nested calls add more nodes, but
        // references into a std::map stay valid.
        Node& node = _nodes[id];
        switch (record) {
            case Record::String: node.text = Text(); break;
            case Record::StringArray: ReadItems(node, Count(), depth + 1); break;
            case Record::Array: {
                Require(Byte() == 0 && Int() == 1);  // one plain dimension
                const int count = Count();
                const auto type = static_cast<Type>(Byte());
                // Items are read as records, and primitives would stand there bare.
                Require(type != Type::Primitive);
                SkipTypeDetails(type);
                ReadItems(node, count, depth + 1);
                break;
            }
            case Record::ClassWithId:
            case Record::ClassWithMembersAndTypes:
            case Record::SystemClassWithMembersAndTypes:
                node.shape = &ReadShape(record);
                // Adds one value for each member, in order, so that Member can use the same index
                // for names and values. Primitives stand in the stream without a record byte.
                for (const Type type : node.shape->types) {
                    node.values.push_back(type == Type::Primitive ? Int()
                                                                  : ReadValue(NextRecord(), depth + 1));
                }
                break;
            default: throw Malformed{};
        }
        return id;
    }

    // ---- The record

    const Node& At(int id) const {
        const auto found = _nodes.find(id);
        Require(found != _nodes.end());
        return found->second;
    }

    void Spend(size_t amount) {
        // Checked before subtracting, as the unsigned allowance would wrap around.
        Require(amount <= _allowance);
        _allowance -= amount;
    }

    // Each name compared costs one unit, so lookups in objects that are referred to many times are
    // bounded too. A missing member makes the file malformed; a null one gives 0.
    int Member(const Node& object, std::string_view name) {
        for (size_t i = 0; object.shape && i < object.values.size(); ++i) {
            Spend(1);
            if (object.shape->members[i] == name) return object.values[i];
        }
        throw Malformed{};
    }

    std::string TakeString(int id) {
        if (id == 0) return {};
        const std::optional<std::string_view> text = At(id).text;
        Require(text.has_value());
        // The extra unit makes an empty string cost something as well.
        Spend(text->size() + 1);
        return std::string(*text);
    }

    std::vector<std::string> TakeList(int id) {
        if (id == 0) return {};
        const std::vector<int>& items = At(Member(At(id), "_items")).values;
        // A list may have more room than entries, so only the first _size items count. A negative
        // size becomes huge in the cast and fails the check below.
        const auto size = static_cast<size_t>(Member(At(id), "_size"));
        Require(size <= items.size());
        Spend(size);
        std::vector<std::string> list;
        for (size_t i = 0; i < size; ++i) list.push_back(TakeString(items[i]));
        return list;
    }

    std::string_view _rest;
    size_t _allowance;
    // A deque, because nodes keep pointers to shapes and appending to it does not move them.
    std::deque<ClassShape> _shapes;
    std::map<int, Node> _nodes;
};

}  // namespace

// The result holds its own copies of the strings, so the bytes need to live only as long as the
// call.
std::optional<PlayerProgress> DecodeProgress(std::string_view bytes) {
    try {
        return Reader(bytes).Read();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

}  // namespace karn
