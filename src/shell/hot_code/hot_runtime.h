#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Base {
struct Overload;
}

/// Native code that arrives with the content: shared libraries, loaded straight from a verified bundle's bytes and
/// never unloaded. They run with all the program's rights. `name` is for messages. Main thread only.
namespace HotCode {

enum class MetadataResult { Ok = 0, BadImage = 1 };

/// Loads a library whose symbols later ones may use. The reason for a failure is logged.
MetadataResult LoadMetadata(const std::string& name, std::string_view bytes);

/// A library that has added its types to the registry, as a code module of that name.
class Assembly {
public:
    /// Throws if the bytes are no `HotCode::Library`, or one made for another version of the client.
    Assembly(std::string name, std::string_view bytes);

    /// Calls a static method that this assembly declared, whatever others have declared under the same name. Throws if
    /// there is none.
    void Invoke(std::string_view type, std::string_view method) const;

private:
    std::string m_name;
    std::set<const Base::Overload*> m_statics;
};

/// Lets a library replace registered methods, for every caller that goes through the registry. Throws as `Assembly`
/// does, with nothing replaced.
void ApplyPatch(const std::string& name, std::string_view bytes);

}  // namespace HotCode
