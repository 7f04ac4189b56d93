/*
 * Reads and writes the JSON text of a manifest. The reader is a handler of parser events: a stack
 * of places says which container the current value is in, each value is checked against what that
 * place allows, and a bundle is passed to the caller when its object closes. The first fault is
 * kept in an `exception_ptr` owned by `ReadJson`, which throws it only after the parser has gone
 * through the text. `FromJson` collects the bundles into a config, and `ToJson` writes the same
 * field names back.
 */
#include "resources/manifest/ab_config.h"

#include <exception>
#include <optional>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/json_events.h"

namespace Ilvo {
namespace {

using Base::Json;
using Base::JsonArray;
using Base::JsonObject;

using boost::json::error_code;

/// What the reader is inside of.
enum class Place : std::uint8_t {
    Document,
    Manifest,
    Bundles,
    Bundle,
    Texts,  ///< A bundle's "depends", or the manifest's "orders".
    Assets,
    Asset,
    Ignored,  ///< A member that the manifest does not know, or anything after the first fault.
};

enum class Kind : std::uint8_t { Object, Array, Text, Integer, Other, Null };

/// Builds the bundles from the parser's events as they come. The first fault is kept, and the rest of the text is only
/// parsed, so that a text which is not JSON at all says so rather than naming a field.
class BundleReader {
public:
    // As a `std::size_t`, -1 is the greatest value, so these set no practical limit on sizes.
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    BundleReader(const std::function<void(ABInfo&&)>& onBundle, std::vector<std::string>& orders,
                 std::exception_ptr& fault)
        : m_onBundle(onBundle), m_orders(orders), m_fault(fault) {}

    bool on_document_begin(error_code& /*error*/) { return true; }
    bool on_document_end(error_code& /*error*/) { return true; }
    bool on_object_begin(error_code& /*error*/) { return Take(Kind::Object); }
    bool on_array_begin(error_code& /*error*/) { return Take(Kind::Array); }
    bool on_object_end(std::size_t /*size*/, error_code& /*error*/) { return End(); }
    bool on_array_end(std::size_t /*size*/, error_code& /*error*/) { return End(); }
    // A long key may come in pieces; `m_key` gathers them until `Take` has used and cleared it.
    bool on_key_part(std::string_view part, std::size_t /*size*/, error_code& /*error*/) {
        m_key.append(part);
        return true;
    }
    bool on_key(std::string_view last, std::size_t /*size*/, error_code& /*error*/) {
        m_key.append(last);
        return true;
    }
    bool on_string_part(std::string_view part, std::size_t /*size*/, error_code& /*error*/) {
        m_text.append(part);
        return true;
    }
    bool on_string(std::string_view last, std::size_t /*size*/, error_code& /*error*/) {
        // With no earlier pieces the parser's own view is passed on, which spares a copy; `m_text`
        // serves only strings that came in parts.
        if (m_text.empty()) {
            return Take(Kind::Text, last);
        }
        m_text.append(last);
        Take(Kind::Text, m_text);
        m_text.clear();
        return true;
    }
    bool on_number_part(std::string_view /*part*/, error_code& /*error*/) { return true; }
    bool on_int64(std::int64_t number, std::string_view /*text*/, error_code& /*error*/) {
        return Take(Kind::Integer, {}, number);
    }
    // The parser comes here just for numbers above the `std::int64_t` range, which no integer
    // field can hold.
    bool on_uint64(std::uint64_t /*number*/, std::string_view /*text*/, error_code& /*error*/) {
        return Take(Kind::Other);
    }
    // A number written as 1.0 comes here, and so is refused where an integer is wanted.
    bool on_double(double /*number*/, std::string_view /*text*/, error_code& /*error*/) { return Take(Kind::Other); }
    bool on_bool(bool /*flag*/, error_code& /*error*/) { return Take(Kind::Other); }
    bool on_null(error_code& /*error*/) { return Take(Kind::Null); }
    bool on_comment_part(std::string_view /*part*/, error_code& /*error*/) { return true; }
    bool on_comment(std::string_view /*text*/, error_code& /*error*/) { return true; }

private:
    /// A value starts, as the member `m_key` where the place is an object.
    bool Take(Kind kind, std::string_view text = {}, std::int64_t number = 0) {
        // For {"bundles":[{"size":5}]} the stack grows to `Manifest`, `Bundles`, `Bundle`; then 5
        // arrives with the key "size" and goes to `TakeBundleMember`.
        const Place place = m_fault ? Place::Ignored : m_places.empty() ? Place::Document : m_places.back();
        const std::optional<Place> inner = TakeIn(place, kind, text, number);
        if (kind == Kind::Object || kind == Kind::Array) {
            // Every container is pushed, even one that is ignored, since `End` pops one place for
            // each. The fault is looked at again because `TakeIn` may just have set it.
            m_places.push_back(m_fault ? Place::Ignored : inner.value_or(Place::Ignored));
        }
        // Cleared after each value, so that the next member's pieces start from nothing and the
        // elements of an array have no key.
        m_key.clear();
        return true;
    }

    /// Where a container that starts here leads; nothing for one whose content does not matter.
    std::optional<Place> TakeIn(Place place, Kind kind, std::string_view text, std::int64_t number) {
        switch (place) {
            case Place::Document:
                return Expect(kind, Kind::Object, Place::Manifest, "manifest", "an object");
            case Place::Manifest:
                return TakeManifestMember(kind);
            case Place::Bundles:
                // Each element starts from the defaults, so nothing of the previous bundle shows
                // through in a field that this one omits.
                m_info = {};
                return Expect(kind, Kind::Object, Place::Bundle, "bundles", "objects");
            case Place::Bundle:
                return TakeBundleMember(kind, text, number);
            case Place::Texts:
                // `m_key` is empty inside an array, hence the remembered `m_textsKey` for the
                // message.
                if (Expect(kind, Kind::Text, Place::Texts, m_textsKey, "text")) {
                    m_texts->emplace_back(text);
                }
                return std::nullopt;
            case Place::Assets:
                if (Expect(kind, Kind::Object, Place::Asset, "assetsMetas", "objects")) {
                    // The entry is added when the object opens; its `assetName` stays empty if the
                    // object has none, or a null one.
                    m_info.assetsMetas.emplace_back();
                    return Place::Asset;
                }
                return std::nullopt;
            case Place::Asset:
                if (m_key == "assetName" && kind != Kind::Null &&
                    Expect(kind, Kind::Text, Place::Asset, m_key, "text")) {
                    m_info.assetsMetas.back().assetName = text;
                }
                return std::nullopt;
            case Place::Ignored:
                return std::nullopt;
        }
        return std::nullopt;
    }

    std::optional<Place> TakeManifestMember(Kind kind) {
        if (m_key == "bundles") {
            // Set even when the value is of the wrong kind, as `Expect` then reports that itself.
            // Unlike "orders", a null here is a fault.
            m_sawBundles = true;
            return Expect(kind, Kind::Array, Place::Bundles, m_key, "an array");
        }
        if (m_key == "orders" && kind != Kind::Null) {
            // A repeated member replaces the earlier one instead of adding to it.
            m_orders.clear();
            return StartTexts(kind, m_orders);
        }
        return std::nullopt;
    }

    /// An absent or null member leaves the field as it is.
    std::optional<Place> TakeBundleMember(Kind kind, std::string_view text, std::int64_t number) {
        if (kind == Kind::Null) {
            return std::nullopt;
        }
        if (std::string* field = TextField()) {
            if (Expect(kind, Kind::Text, Place::Bundle, m_key, "text")) {
                *field = text;
            }
        } else if (m_key == "depends") {
            m_info.depends.clear();
            return StartTexts(kind, m_info.depends);
        } else if (m_key == "assetsMetas") {
            m_info.assetsMetas.clear();
            return Expect(kind, Kind::Array, Place::Assets, m_key, "an array");
        } else if (m_key == "group") {
            ReadInteger(kind, number, m_info.group);
        } else if (m_key == "priority") {
            ReadInteger(kind, number, m_info.priority);
        } else if (m_key == "size") {
            ReadInteger(kind, number, m_info.size);
        } else if (m_key == "state") {
            ReadState(kind, number);
        }
        // Unknown members end here too; a container among them is then pushed as `Ignored`, with
        // all that it holds.
        return std::nullopt;
    }

    // Null for any other key, which lets `TakeBundleMember` go on to the members that are not
    // text.
    std::string* TextField() {
        if (m_key == "assetBundleName") {
            return &m_info.assetBundleName;
        }
        if (m_key == "dir") {
            return &m_info.dir;
        }
        return m_key == "md5" ? &m_info.md5 : nullptr;
    }

    std::optional<Place> StartTexts(Kind kind, std::vector<std::string>& texts) {
        // Points to `m_orders` or to `m_info.depends`. Both stay in place while their array is
        // open, as `m_info` is moved from only when the bundle ends.
        m_texts = &texts;
        m_textsKey = m_key;
        return Expect(kind, Kind::Array, Place::Texts, m_key, "an array");
    }

    // Gives false and leaves the field alone unless the number is an integer that fits it: for the
    // 16-bit `group`, 32767 is taken and 32768 is a fault.
    template <std::integral Integer>
    bool ReadInteger(Kind kind, std::int64_t number, Integer& integer) {
        if (!Expect(kind == Kind::Integer && std::in_range<Integer>(number), m_key, "an integer of its size")) {
            return false;
        }
        integer = static_cast<Integer>(number);
        return true;
    }

    void ReadState(Kind kind, std::int64_t number) {
        // Read as 32 bits first, the width of the enum, then held to its named values: 3 fits the
        // width but is refused.
        std::int32_t wide = 0;
        if (!ReadInteger(kind, number, wide)) {
            return;
        }
        m_info.state = EResourceFileState{wide};
        if (m_info.state < EResourceFileState::Invalid || m_info.state > EResourceFileState::External) {
            Fail(fmt::format("\"{}\" must hold a state from -1 to 2, not {}", m_key, wide));
        }
    }

    // Turns the check into the place to enter: `inner` if the kind is right, otherwise nothing,
    // with the fault recorded.
    std::optional<Place> Expect(Kind kind, Kind wanted, Place inner, std::string_view key, std::string_view what) {
        return Expect(kind == wanted, key, what) ? std::optional(inner) : std::nullopt;
    }

    bool Expect(bool holds, std::string_view key, std::string_view what) {
        if (!holds) {
            Fail(fmt::format("\"{}\" must hold {}", key, what));
        }
        return holds;
    }

    void Fail(std::string message) {
        if (!m_fault) {
            m_fault = std::make_exception_ptr(Base::FormatError(std::move(message)));
        }
    }

    bool End() {
        const Place place = m_places.back();
        m_places.pop_back();
        // After a fault no bundle is handed over, not even the one that was being read.
        if (m_fault) {
            return true;
        }
        if (place == Place::Bundle) {
            try {
                m_onBundle(std::move(m_info));
            } catch (...) {
                // What `onBundle` throws is held back here, so that it does not pass through the
                // parser, and `ReadJson` rethrows it as it is.
                m_fault = std::current_exception();
            }
        } else if (place == Place::Manifest && !m_sawBundles) {
            // This can be known only at the closing brace, since members may come in any order.
            Fail("\"bundles\" must hold an array");
        }
        return true;
    }

    // These three refer to objects of the `ReadJson` call, which must outlive the reader.
    const std::function<void(ABInfo&&)>& m_onBundle;
    std::vector<std::string>& m_orders;
    std::exception_ptr& m_fault;
    std::vector<Place> m_places;
    std::string m_key;
    std::string m_text;
    ABInfo m_info;
    std::vector<std::string>* m_texts = nullptr;
    std::string m_textsKey;
    bool m_sawBundles = false;
};

// The counterpart of `TakeBundleMember`: a field added to one needs the same name in the other.
JsonObject Write(const ABInfo& info) {
    JsonArray assets;
    for (const AssetsMeta& asset : info.assetsMetas) {
        assets.push_back(JsonObject{{"assetName", asset.assetName}});
    }
    JsonObject object;
    object["assetBundleName"] = info.assetBundleName;
    object["dir"] = info.dir;
    object["depends"] = JsonArray(info.depends.begin(), info.depends.end());
    object["assetsMetas"] = std::move(assets);
    object["md5"] = info.md5;
    object["group"] = info.group;
    object["priority"] = info.priority;
    object["size"] = info.size;
    // Written as its number, which is the form that `ReadState` takes.
    object["state"] = static_cast<std::int32_t>(info.state);
    return object;
}

}  // namespace

ABConfig ABConfig::FromJson(std::string_view text) {
    ABConfig config;
    // If the read fails, the exception leaves before `config` is returned, so a half-filled one
    // never gets out.
    config.orders = ReadJson(text, [&](ABInfo&& info) { config.bundles.push_back(std::move(info)); });
    return config;
}

// The callback runs while the text is being read, so the bundles before a fault have already been
// delivered when this throws.
std::vector<std::string> ABConfig::ReadJson(std::string_view text, const std::function<void(ABInfo&&)>& onBundle) {
    std::vector<std::string> orders;
    std::exception_ptr fault;
    Base::ParseJsonEvents<BundleReader>(text, "manifest", Base::JsonSyntax::Strict, onBundle, orders, fault);
    if (fault) {
        std::rethrow_exception(fault);
    }
    return orders;
}

ABConfig ABConfig::CreateFromFile(const std::string& filename) {
    return FromJson(Base::ReadText(filename));
}

std::string ABConfig::ToJson() const {
    JsonArray infos;
    for (const ABInfo& info : bundles) {
        infos.push_back(Write(info));
    }
    JsonObject object;
    object["bundles"] = std::move(infos);
    // Written even when there are none, as an empty array, which reads back as no orders.
    object["orders"] = JsonArray(orders.begin(), orders.end());
    return Base::WriteJson(Json(std::move(object)));
}

}  // namespace Ilvo
