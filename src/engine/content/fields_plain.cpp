// How numbers, vectors, colours and curves are spelt in content.
#include <cstdlib>
#include <limits>

#include "engine/content/fields.h"

namespace karn {
namespace {

// Widening a float to the double that a value holds is exact, so a captured number reads back as
// the same float.
Value Numbers(std::initializer_list<float> numbers) {
    Value list{.kind = Value::kList};
    for (const float number : numbers) list.items.push_back({.kind = Value::kNumber, .number = number});
    return list;
}

}  // namespace

// Truth is kept as a number: `Write` stores 1 or 0, and anything but 0 reads as true.
void Fields::Read(const Value& value, bool& member) const {
    Expect(value, Value::kBool);
    member = value.number != 0;
}

void Fields::Read(const Value& value, int& member) const {
    Expect(value, Value::kNumber);
    // Both tests must come before the cast, which is undefined for a double outside the range of
    // int. NaN fails the first, since it does not equal itself, and infinity fails the second. 3.0
    // passes, 3.5 does not.
    if (value.number != std::floor(value.number) || std::abs(value.number) > INT32_MAX)
        Fail(value, "expected a whole number");
    member = static_cast<int>(value.number);
}

void Fields::Read(const Value& value, float& member) const {
    Expect(value, Value::kNumber);
    // An infinity can only come from a live object that is being copied.
    if (std::isfinite(value.number) && std::abs(value.number) > std::numeric_limits<float>::max())
        Fail(value, "the number is too large");
    member = static_cast<float>(value.number);
}

void Fields::Read(const Value& value, std::string& member) const {
    Expect(value, Value::kText);
    member = value.text;
}

// Accepts from `fewest` numbers up to as many as there are targets, and fills the targets in
// order. Targets beyond the end of the list keep what they held, so a caller with optional numbers
// must set their defaults first. A faulty item throws after the ones before it have been written.
void Fields::ReadNumbers(const Value& value, size_t fewest, std::initializer_list<float*> numbers) const {
    Expect(value, Value::kList);
    if (value.items.size() < fewest || value.items.size() > numbers.size()) {
        Fail(value, Format("expected {} numbers, found {}", numbers.size(), value.items.size()));
    }
    const auto* number = numbers.begin();
    for (const Value& item : value.items) Read(item, **number++);
}

void Fields::Read(const Value& value, Vec2& member) const {
    ReadNumbers(value, 2, {&member.x, &member.y});
}

void Fields::Read(const Value& value, Vec3& member) const {
    // The number goes through the float overload first, so its kind and size are checked before it
    // is spread: 2 gives (2, 2, 2).
    if (value.kind == Value::kNumber) {
        Read(value, member.x);
        member = Vec3::All(member.x);
    } else {
        ReadNumbers(value, 3, {&member.x, &member.y, &member.z});
    }
}

void Fields::Read(const Value& value, Quat& member) const {
    // Read into a local first, so that `member` is untouched if one of the angles is faulty.
    Vec3 euler;
    ReadNumbers(value, 3, {&euler.x, &euler.y, &euler.z});
    member = Quat::Euler(euler);
}

void Fields::Read(const Value& value, Color& member) const {
    // Set before reading, because a list of three numbers leaves alpha alone; the text form
    // overwrites it.
    member.a = 1;
    if (value.kind != Value::kText)
        return ReadNumbers(value, 3, {&member.r, &member.g, &member.b, &member.a});

    // Seven characters, "#" and six digits, carry no alpha, so "ff" makes them opaque. The test of
    // the digits matters because `strtoul` by itself would accept a sign or spaces and stop
    // quietly at a bad character.
    const std::string hex = value.text.size() == 7 ? value.text + "ff" : value.text;
    if (hex.size() != 9 || hex[0] != '#' ||
        hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        Fail(value, "expected a colour such as \"#f27e8e\"");
    }
    // Eight hex digits fill 32 bits, red highest. "#f27e8e" becomes f27e8eff, so `part(24)` takes
    // f2, which is 242, and gives 242 / 255, about 0.949.
    const unsigned long bits = std::strtoul(hex.c_str() + 1, nullptr, 16);
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    member = {part(24), part(16), part(8), part(0)};
}

void Fields::Read(const Value& value, Curve& member) const {
    Expect(value, Value::kList);
    member.keys.clear();
    for (const Value& item : value.items) {
        // A key given as [time, value] keeps the slope that a new key starts with. Keys stay in
        // the order listed; nothing here sorts them.
        Curve::Key& key = member.keys.emplace_back();
        ReadNumbers(item, 2, {&key.time, &key.value, &key.slope});
    }
}

void Fields::Read(const Value& value, Gradient& member) const {
    Expect(value, Value::kList);
    member.keys.clear();
    for (const Value& item : value.items) {
        // The size is checked here because both items are then read by index.
        if (item.kind != Value::kList || item.items.size() != 2) Fail(item, "expected [time, colour]");
        Gradient::Key& key = member.keys.emplace_back();
        Read(item.items[0], key.time);
        Read(item.items[1], key.color);
    }
}

Value Fields::Write(bool& member) {
    return {.kind = Value::kBool, .number = member ? 1.0 : 0.0};
}
Value Fields::Write(int& member) {
    return {.kind = Value::kNumber, .number = static_cast<double>(member)};
}
Value Fields::Write(float& member) {
    return {.kind = Value::kNumber, .number = member};
}
Value Fields::Write(std::string& member) {
    return {.kind = Value::kText, .text = member};
}
Value Fields::Write(Vec2& member) {
    return Numbers({member.x, member.y});
}
Value Fields::Write(Vec3& member) {
    return Numbers({member.x, member.y, member.z});
}
Value Fields::Write(Color& member) {
    return Numbers({member.r, member.g, member.b, member.a});
}

// Written as angles, the form that `Read` takes. The named local is needed because the `Write`
// overloads take a non-const reference, which a temporary cannot bind to.
Value Fields::Write(Quat& member) {
    Vec3 euler = member.euler();
    return Write(euler);
}

Value Fields::Write(Curve& member) {
    Value list{.kind = Value::kList};
    for (const Curve::Key& key : member.keys) list.items.push_back(Numbers({key.time, key.value, key.slope}));
    return list;
}

// Each key becomes a [time, colour] pair, with the colour as four numbers, which `Read` accepts
// through its list form.
Value Fields::Write(Gradient& member) {
    Value list{.kind = Value::kList};
    for (Gradient::Key& key : member.keys)
        list.items.push_back({.kind = Value::kList, .items = {Write(key.time), Write(key.color)}});
    return list;
}

}  // namespace karn
