/*
 * Turns attribute texts into typed values and loads the XML files that hold them. GetAttribute
 * sends enumerations to GetAttributeEnum and looks up other types with FindReader, first in a
 * fixed table and then in the map that xmlParser shares with its callers. A type without a reader
 * is logged and gets the fallback of DefaultByName, while a text that does not convert throws.
 * CDataHelper reads a file's text, parses it and searches the children of the root by means of the
 * same readers.
 */
#include "core/xml/xml_helper.h"

#include <algorithm>

#include "base/text.h"
#include "core/files/text_loaders.h"
#include "core/logging/c_logger.h"

using Base::TypeInfo;
using Base::Value;
using FixedPoint::FP;
using Framework::XmlDocument;
using Framework::XmlElement;
using Framework::Log::CLogger;

namespace {

// Quotes the element name, the attribute and its raw text, so that the message points to the
// faulty spot in the data.
[[noreturn]] void ThrowBadAttribute(const XmlElement& e, const std::string& attrName, std::string_view expected) {
    throw Base::FormatError(
        fmt::format("<{} {}=\"{}\">: expected {}", e.Name(), attrName, e.GetAttribute(attrName), expected));
}

template <class Number>
Number ReadNumber(const XmlElement& e, const std::string& attrName) {
    const std::string text = e.GetAttribute(attrName);
    // GetAttribute gives an empty text for an absent attribute too, so both cases become an
    // optional that holds zero and pass the check below. Just a non-empty text that does not parse
    // leaves it without a value.
    const std::optional<Number> number = text.empty() ? Number{} : Base::TryParse<Number>(text);
    if (!number) {
        ThrowBadAttribute(e, attrName, "a number that fits " + Base::TypeOf<Number>().name);
    }
    return *number;
}

template <FixedPoint::ICustomSerializer T>
T ReadCustom(const XmlElement& e, const std::string& attrName) {
    T value{};
    // The text is handed over even when it is empty, so the type's own Deserialize decides what an
    // absent attribute means.
    value.Deserialize(e.GetAttribute(attrName));
    return value;
}

/// A reader serves the type of its result, and any other type that goes by one of these simple names.
struct ReaderRow {
    // Result is deduced from the reader's signature, so the type key cannot disagree with what the
    // reader returns. The lambda then hides that type behind a Value, which lets readers of
    // different types share one table.
    template <class Result>
    ReaderRow(Result (*reader)(const XmlElement&, const std::string&), std::vector<std::string_view> simpleNames)
        : type(&Base::TypeOf<Result>()),
          names(std::move(simpleNames)),
          read([reader](const XmlElement& e, const std::string& name) { return Base::ToValue(reader(e, name)); }) {}

    const TypeInfo* type;
    std::vector<std::string_view> names;
    CXmlHelper::Reader read;
};

// The result is null when nothing serves the type. Otherwise it points into the static table or
// into the map of xmlParser, where it stays valid until that entry is erased; adding further
// entries does not move it.
const CXmlHelper::Reader* FindReader(const TypeInfo& type) {
    // The order of rows matters. GetAttributeFp and GetAttributeFFactor both return FP, so the
    // type FP itself stops at the first of them, and the factor row is reached by the simple name
    // "FFactor".
    static const ReaderRow rows[] = {
        {&CXmlHelper::GetAttributeByte, {"byte", "Byte"}},
        {&CXmlHelper::GetAttributeI16, {"short", "Int16"}},
        {&CXmlHelper::GetAttributeU16, {"ushort", "UInt16"}},
        {&CXmlHelper::GetAttributeI32, {"int", "Int32"}},
        {&CXmlHelper::GetAttributeU32, {"uint", "UInt32"}},
        {&CXmlHelper::GetAttributeI64, {"long", "Int64"}},
        {&CXmlHelper::GetAttributeU64, {"ulong", "UInt64"}},
        {&CXmlHelper::GetAttributeBool, {"bool", "Boolean"}},
        {&CXmlHelper::GetAttributeF32, {"float", "Single"}},
        {&CXmlHelper::GetAttributeF64, {"double", "Double"}},
        {&CXmlHelper::GetAttributeStr, {"string", "String"}},
        {&CXmlHelper::GetAttributeFp, {"FP", "FInt"}},
        {&CXmlHelper::GetAttributeFFactor, {"FFactor"}},
        {&CXmlHelper::GetAttributeFpVector2, {"FPVector2", "FInt2"}},
        {&CXmlHelper::GetAttributeFpVector3, {"FPVector3", "FInt3"}},
        {&CXmlHelper::GetAttributeCsColor, {"CSColor"}},
    };
    for (const ReaderRow& row : rows) {
        if (row.type == &type || std::ranges::count(row.names, type.SimpleName()) > 0) {
            return &row.read;
        }
    }
    // The map is asked last, so an entry there cannot replace a reader from the table.
    const auto added = CXmlHelper::xmlParser().find(&type);
    return added != CXmlHelper::xmlParser().end() ? &added->second : nullptr;
}

bool IsEnum(const TypeInfo& type) {
    return type.kind == TypeInfo::Kind::Enum || type.kind == TypeInfo::Kind::Flags;
}

// A name that differs from its simple name carries a namespace and gives nil, which OrZero later
// turns into a zero value for the templated callers. Of the rest, an enumeration gives 0, a type
// with a create function gives a new instance, and others give nil.
Value DefaultByName(const TypeInfo& type) {
    if (type.SimpleName() != type.name) {
        return {};
    }
    return IsEnum(type) ? Value(0) : type.create ? type.Create() : Value();
}

// A number is tried first and returned without a check against the enumerators. Otherwise the
// names are trimmed and their values joined by OR: with A = 1 and B = 4, the text "A, B" gives 5.
// One unknown name makes the whole text fail.
std::optional<std::int64_t> ParseEnum(const TypeInfo& type, std::string_view text) {
    if (const auto number = Base::TryParse<std::int64_t>(text)) {
        return number;
    }
    std::int64_t flags = 0;
    for (const std::string& name : Base::Split(text, ",")) {
        const auto isNamed = [&](const auto& member) { return member.first == Base::Trim(name); };
        const auto member = std::ranges::find_if(type.enumerators, isNamed);
        if (member == type.enumerators.end()) {
            return std::nullopt;
        }
        flags |= member->second;
    }
    return flags;
}

}  // namespace

std::uint8_t CXmlHelper::GetAttributeByte(const Element& e, const std::string& attrName) {
    return ReadNumber<std::uint8_t>(e, attrName);
}

std::int16_t CXmlHelper::GetAttributeI16(const Element& e, const std::string& attrName) {
    return ReadNumber<std::int16_t>(e, attrName);
}

std::uint16_t CXmlHelper::GetAttributeU16(const Element& e, const std::string& attrName) {
    return ReadNumber<std::uint16_t>(e, attrName);
}

std::int32_t CXmlHelper::GetAttributeI32(const Element& e, const std::string& attrName) {
    return ReadNumber<std::int32_t>(e, attrName);
}

std::uint32_t CXmlHelper::GetAttributeU32(const Element& e, const std::string& attrName) {
    return ReadNumber<std::uint32_t>(e, attrName);
}

std::int64_t CXmlHelper::GetAttributeI64(const Element& e, const std::string& attrName) {
    return ReadNumber<std::int64_t>(e, attrName);
}

std::uint64_t CXmlHelper::GetAttributeU64(const Element& e, const std::string& attrName) {
    return ReadNumber<std::uint64_t>(e, attrName);
}

float CXmlHelper::GetAttributeF32(const Element& e, const std::string& attrName) {
    return ReadNumber<float>(e, attrName);
}

double CXmlHelper::GetAttributeF64(const Element& e, const std::string& attrName) {
    return ReadNumber<double>(e, attrName);
}

bool CXmlHelper::GetAttributeBool(const Element& e, const std::string& attrName) {
    const std::string text = Base::ToLower(e.GetAttribute(attrName));
    const std::string_view word = Base::Trim(text);
    // The test for emptiness uses the untrimmed text, so an absent attribute reads as false while
    // one that holds just blanks throws. " TRUE " passes as true, but "1" is rejected.
    if (!text.empty() && word != "true" && word != "false") {
        ThrowBadAttribute(e, attrName, "true or false");
    }
    return word == "true";
}

std::string CXmlHelper::GetAttributeStr(const Element& e, const std::string& attrName) {
    return e.GetAttribute(attrName);
}

FP CXmlHelper::GetAttributeFp(const Element& e, const std::string& attrName) {
    return FP::Parse(e.GetAttribute(attrName));
}

FP CXmlHelper::GetAttributeFFactor(const Element& e, const std::string& attrName) {
    return FP::FromFactorString(e.GetAttribute(attrName));
}

FixedPoint::FPVector2 CXmlHelper::GetAttributeFpVector2(const Element& e, const std::string& attrName) {
    return ReadCustom<FixedPoint::FPVector2>(e, attrName);
}

FixedPoint::FPVector3 CXmlHelper::GetAttributeFpVector3(const Element& e, const std::string& attrName) {
    return ReadCustom<FixedPoint::FPVector3>(e, attrName);
}

CSColor CXmlHelper::GetAttributeCsColor(const Element& e, const std::string& attrName) {
    // GetAttribute returns the same empty text for an absent and an empty attribute, so
    // HasAttribute is needed to tell the two apart.
    return e.HasAttribute(attrName) ? CSColor::Parse(e.GetAttribute(attrName)) : CSColor::black;
}

Value CXmlHelper::GetAttributeEnum(const Element& e, const std::string& attrName, const TypeInfo& type) {
    if (!IsEnum(type)) {
        CLogger::LogError(type.name + " is not an enum type.");
        return DefaultByName(type);
    }
    const std::string text = e.GetAttribute(attrName);
    if (text.empty()) {
        return DefaultByName(type);
    }
    const std::optional<std::int64_t> number = ParseEnum(type, text);
    if (!number) {
        ThrowBadAttribute(e, attrName, "a member of " + type.name);
    }
    // The value travels as a plain integer, not as an enumeration; the templated overload casts it
    // to T in OrZero.
    return *number;
}

Value CXmlHelper::GetAttribute(const Element& e, const std::string& attrName, const TypeInfo& type) {
    // Enumerations branch off before FindReader, so a reader added to xmlParser for an enumeration
    // type is not used here.
    if (IsEnum(type)) {
        return GetAttributeEnum(e, attrName, type);
    }
    if (const Reader* reader = FindReader(type)) {
        return (*reader)(e, attrName);
    }
    CLogger::LogError(fmt::format("Unsupported type : {}", type.SimpleName()));
    return DefaultByName(type);
}

std::unordered_map<const TypeInfo*, CXmlHelper::Reader>& CXmlHelper::xmlParser() {
    // Created on the first call and returned by reference, so those who add readers and FindReader
    // work on the same map.
    static std::unordered_map<const TypeInfo*, Reader> readers;
    return readers;
}

XmlDocument CDataHelper::GetXmlDocument(const std::string& path) {
    const std::string text = Framework::Asset::CTextLoader::LoadAllText(path);
    // The text is already a string of its own, so the file can be released here. Doing so before
    // Parse means that a parse error does not leave it loaded.
    Framework::Asset::CTextLoader::UnloadFile(path);
    return XmlDocument::Parse(text, path);
}

XmlElement CDataHelper::GetXmlRoot(const std::string& path) {
    // The temporary document goes away on return, but the element shares ownership of the tree.
    return GetXmlDocument(path).DocumentElement();
}

std::optional<XmlElement> CDataHelper::GetXmlElementByID(const std::string& path, std::uint32_t id) {
    for (const XmlElement& child : GetXmlRoot(path).Children()) {
        // Children are read in order up to the first match, so an earlier child whose id is not a
        // number throws before a later match is reached. With id 0, the first child without an id
        // matches.
        if (CXmlHelper::GetAttributeU32(child, "id") == id) {
            return child;
        }
    }
    CLogger::LogError(fmt::format("Failed to find xml element by id: {}", id));
    return std::nullopt;
}

void CDataHelper::GetXmlElementByID(const std::string& path, std::uint32_t id, Framework::IXmlElement* elem) {
    // A null elem ends the call before the file is loaded, so no miss is logged either.
    if (const auto found = elem ? GetXmlElementByID(path, id) : std::nullopt) {
        elem->LoadData(*found);
    }
}
