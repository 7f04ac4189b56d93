/*
 * Fits ZipUtils to scripts, which may leave out arguments and callback functions. Three wrappers
 * take optionals, put a Relay around the script's table and pass its address to the ZipUtils
 * function of the same name. The Relay lives on the wrapper's stack, so the callbacks work only
 * while that call runs. RegisterZipTypes binds the wrappers and the records they use.
 */
#include "resources/resources_types.h"
#include "resources/zip/zip_utils.h"

namespace Ilvo {
namespace {

using Entry = const Base::ZipEntry&;
using Text = const std::optional<std::string>&;

/// A script's table of functions, any of which may be missing.
struct ScriptCallbacks {
    // A missing function here admits the entry, and so does a missing OnPreUnzip; the other three
    // are simply not called.
    Base::Delegate<bool(Entry)> OnPreZip;
    Base::Action<Entry> OnPostZip;
    Base::Delegate<bool(Entry)> OnPreUnzip;
    Base::Action<Entry> OnPostUnzip;
    Base::Action<bool> OnFinished;
};
using Table = const std::optional<ScriptCallbacks>&;

// Serves both directions with one object. Both interfaces declare OnFinished(bool) alike, so the
// single override below answers for either.
class Relay final : public ZipUtils::ZipCallback, public ZipUtils::UnzipCallback {
public:
    // A missing table becomes one without functions, so the members need to test only the single
    // function and never the table.
    explicit Relay(Table table) : m_script(table.value_or(ScriptCallbacks())) {}

    bool OnPreZip(Entry entry) override { return !m_script.OnPreZip || m_script.OnPreZip(entry); }
    void OnPostZip(Entry entry) override { Tell(m_script.OnPostZip, entry); }
    bool OnPreUnzip(Entry entry) override { return !m_script.OnPreUnzip || m_script.OnPreUnzip(entry); }
    void OnPostUnzip(Entry entry) override { Tell(m_script.OnPostUnzip, entry); }
    void OnFinished(bool result) override { Tell(m_script.OnFinished, result); }

private:
    // Takes any function type, because the entry callbacks and OnFinished have different
    // arguments.
    static void Tell(const auto& function, const auto& argument) {
        if (function) {
            function(argument);
        }
    }

    ScriptCallbacks m_script;
};

bool Zip(const std::optional<std::vector<std::string>>& paths, Text outputPath, std::optional<bool> sameDele,
         Text password, Table table) {
    Relay relay(table);
    // ZipUtils is not reached without a list, so the end is reported here. An empty list is
    // another matter: it goes on, and gives an archive without entries.
    if (!paths) {
        relay.OnFinished(false);
        return false;
    }
    return ZipUtils::Zip(*paths, outputPath.value_or(""), sameDele.value_or(false), password.value_or(""), &relay);
}

bool UnzipFile(Text filePath, Text outputPath, Text password, Table table) {
    Relay relay(table);
    return ZipUtils::UnzipFile(filePath.value_or(""), outputPath.value_or(""), password.value_or(""), &relay);
}

// Missing bytes are refused here, with OnFinished(false). An archive that cannot be opened throws
// through this function instead, and then OnFinished is not called; UnzipFile above returns false
// in that case.
bool UnzipBytes(Text bytes, Text outputPath, Text password, Table table) {
    Relay relay(table);
    if (!bytes) {
        relay.OnFinished(false);
        return false;
    }
    return ZipUtils::UnzipBytes(*bytes, outputPath.value_or(""), password.value_or(""), &relay);
}

}  // namespace

void RegisterZipTypes(Base::TypeRegistry& types) {
    types.Record<Base::ZipEntry>("Ilvo.ZipUtils.Entry")
        .Doc("One entry of a zip archive: its name and size.")
        .Field("name", &Base::ZipEntry::name)
        .Field("size", &Base::ZipEntry::size);
    types.Record<ScriptCallbacks>("Ilvo.ZipUtils.Callbacks")
        .Doc("The functions that a zip operation calls before and after.")
        .Field("OnPreZip", &ScriptCallbacks::OnPreZip)
        .Field("OnPostZip", &ScriptCallbacks::OnPostZip)
        .Field("OnPreUnzip", &ScriptCallbacks::OnPreUnzip)
        .Field("OnPostUnzip", &ScriptCallbacks::OnPostUnzip)
        .Field("OnFinished", &ScriptCallbacks::OnFinished);
    // Zip, UnzipFile and UnzipBytes are the wrappers above, not the members of ZipUtils. IsZipFile
    // is bound directly and needs its default password given again, since a function pointer
    // carries no default arguments.
    types.Class<ZipUtils>("Ilvo.ZipUtils")
        .Doc("Packs files and folders into zip archives, and unpacks them.")
        .StaticField("m_SameConflictExt", &ZipUtils::m_SameConflictExt)
        .Static("Zip", &Zip)
        .Static("IsZipFile", &ZipUtils::IsZipFile, {""})
        .Static("UnzipFile", &UnzipFile)
        .Static("UnzipBytes", &UnzipBytes);
}

}  // namespace Ilvo
