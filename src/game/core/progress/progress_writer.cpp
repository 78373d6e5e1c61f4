/*
 * Turns the progress into a stream in the .NET binary serialization format that DecodeProgress can
 * read back. Apart from strings and pairs, objects are not nested: a reference with a fresh id
 * stands in the owner, and the object itself follows once the owner is complete. Class only opens
 * an object, so its caller must then put the members' values in the order they were declared. A
 * Writer is good for one stream, since its buffer is moved out and its ids run on.
 */
#include "engine/system/text.h"
#include "game/core/progress/progress_format.h"

namespace karn {
namespace {

using nrbf::Record;
using nrbf::Type;

constexpr std::string_view kGameLibrary = "Karn, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Builds a .NET generic type name, with the number of arguments after the backtick. "List" of
// "System.String" becomes System.Collections.Generic.List`1[[System.String, mscorlib, ...]].
std::string Generic(std::string_view name, std::initializer_list<std::string_view> arguments) {
    std::string list;
    for (const std::string_view argument : arguments)
        list += Format("{}[{}, {}]", list.empty() ? "" : ",", argument, kSystemLibrary);
    return Format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), list);
}

class Writer {
public:
    std::string Write(const PlayerProgress& progress) {
        Put(Record::StreamHeader);
        for (const int number : {kRootId, -1, 1, 0}) Int(number);  // root, no headers, format 1.0
        Put(Record::Library);
        Int(kLibraryId);
        Text(kGameLibrary);

        Class(Record::ClassWithMembersAndTypes, kRootId, nrbf::kProgressClass,
              {{"lastLevelReached", Type::String},
               {"lastLevelPlayed", Type::String},
               {"bonusCollectables", Type::SystemClass, _mapClass}});
        // A class of this record kind names its library after the member types. Class leaves that
        // out, so it has to come here, before the first value.
        Int(kLibraryId);
        String(progress.lastLevelReached);
        String(progress.lastLevelPlayed);
        // The reference is written as the argument is evaluated, which makes it the root's last
        // value before Map starts a new record.
        Map(NewReference(), progress);
        Put(Record::End);
        return std::move(_bytes);
    }

private:
    static constexpr int kRootId = 1;
    static constexpr int kLibraryId = 2;

    // The class name is written only for members of type SystemClass.
    struct Member {
        std::string_view name;
        Type type;
        std::string className = {};
    };

    void Map(int id, const PlayerProgress& progress) {
        const int count = static_cast<int>(progress.bonusCollectables.size());
        Class(Record::SystemClassWithMembersAndTypes, id, _mapClass,
              {{"Version", Type::Primitive},
               {"Comparer", Type::SystemClass, _comparerClass},
               {"HashSize", Type::Primitive},
               {"KeyValuePairs", Type::SystemClass, _pairClass + "[]"}});
        Int(count);
        const int comparerId = NewReference();
        // Two levels give 7 and an empty map gives 3. It is never 0, which the reader takes for a
        // map without pairs.
        Int(2 * count + 3);  // any odd room for the entries will do
        const int pairsId = NewReference();
        // Written only now that all four values of the map are out.
        Class(Record::SystemClassWithMembersAndTypes, comparerId, _comparerClass, {});

        Put(Record::Array);
        Int(pairsId);
        Put(0);  // of one dimension
        Int(1);
        Int(count);
        Put(Type::SystemClass);
        Text(_pairClass);
        // The pairs have to follow one another as the array's items, so their lists wait here
        // until the array is complete. The pointers lead into the caller's progress.
        std::vector<std::pair<int, const std::vector<std::string>*>> lists;
        // The strings of the root took ids 3 and 4, the map 5, its comparer 6 and the array 7. The
        // first pair is thus -8, its key 9 and its list 10.
        for (const auto& entry : progress.bonusCollectables) {
            // A pair is a value that nothing refers to, which the format marks by a negative id.
            Class(Record::SystemClassWithMembersAndTypes, -++_lastId, _pairClass,
                  {{"key", Type::String}, {"value", Type::SystemClass, _listClass}});
            String(entry.first);
            lists.emplace_back(NewReference(), &entry.second);
        }
        for (const auto& list : lists) List(list.first, *list.second);
    }

    void List(int id, const std::vector<std::string>& items) {
        const int count = static_cast<int>(items.size());
        Class(Record::SystemClassWithMembersAndTypes, id, _listClass,
              {{"_items", Type::StringArray}, {"_size", Type::Primitive}, {"_version", Type::Primitive}});
        const int itemsId = NewReference();
        // The count serves as both _size and _version. The array is written without spare room, so
        // it is exactly as long.
        Int(count);
        Int(count);
        Put(Record::StringArray);
        Int(itemsId);
        Int(count);
        for (const std::string& item : items) String(item);
    }

    /// Begins an object; its members' values follow.
    /// A class is spelt out once, and then named by that object.
    void Class(Record record, int id, std::string_view name, std::initializer_list<Member> members) {
        // The emplace leaves an existing entry alone, so first is the object that spelt the class
        // out, and isNew tells whether that is this one.
        const auto [first, isNew] = _firstOfClass.emplace(name, id);
        Put(isNew ? record : Record::ClassWithId);
        Int(id);
        if (!isNew) return Int(first->second);
        Text(name);
        Int(static_cast<int>(members.size()));
        // Names, types and type details form three separate runs in the stream, hence the three
        // loops.
        for (const Member& member : members) Text(member.name);
        for (const Member& member : members) Put(member.type);
        for (const Member& member : members) {
            if (member.type == Type::Primitive) Put(nrbf::kInt32);
            if (member.type == Type::SystemClass) Text(member.className);
        }
    }

    /// Refers to an object that is yet to be written, and returns its id.
    int NewReference() {
        Put(Record::Reference);
        Int(++_lastId);
        return _lastId;
    }

    void String(std::string_view text) {
        Put(Record::String);
        Int(++_lastId);
        Text(text);
    }

    // The length goes first, seven bits to a byte and lowest first, with the high bit set on all
    // but the last. For 300 bytes that is AC 02.
    void Text(std::string_view text) {
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(length | 0x80);
        Put(length);
        _bytes += text;
    }

    void Int(int number) {
        // Lowest byte first. The cast makes the shift of a negative number fill with zeros, and
        // Put drops all but the low byte.
        for (int shift = 0; shift < 32; shift += 8) Put(static_cast<uint32_t>(number) >> shift);
    }

    template <class Byte>
    void Put(Byte byte) {
        _bytes.push_back(static_cast<char>(byte));
    }

    // Members are initialised in the order of declaration, so _listClass has to stay above the two
    // names built from it.
    std::string _listClass = Generic("List", {"System.String"});
    std::string _comparerClass = Generic("GenericEqualityComparer", {"System.String"});
    std::string _pairClass = Generic("KeyValuePair", {"System.String", _listClass});
    std::string _mapClass = Generic("Dictionary", {"System.String", _listClass});

    // The keys are views, so a name given to Class must live as long as the Writer.
    std::map<std::string_view, int> _firstOfClass;
    std::string _bytes;
    // Starts at the library's id, so the first id handed out is 3.
    int _lastId = kLibraryId;
};

}  // namespace

std::string EncodeProgress(const PlayerProgress& progress) {
    return Writer().Write(progress);
}

}  // namespace karn
