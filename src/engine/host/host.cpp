/*
 * Keeps the process's current host and supplies what hosts share: locale matching, an in-process
 * clipboard and the refusal to fake device state. `SetHost` publishes a host through an atomic
 * pointer, which `CurrentHost` reads without a lock; until then a desktop host, built on first
 * use, answers.
 */
#include "engine/host/host.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include "base/errors.h"
#include "base/text.h"
#include "engine/host/desktop_host.h"

namespace Engine {
namespace {

struct Hosts {
    std::atomic<Host*> current = nullptr;
    // Guards `all`, which owns every host ever set, so a reference from `CurrentHost` outlives a
    // replacement.
    std::mutex mutex;
    std::vector<std::shared_ptr<Host>> all;
};

/// Never destroyed, since the destructors of statics read the clock.
Hosts& TheHosts() {
    static auto& hosts = *new Hosts;
    return hosts;
}

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    using enum Language;
    // The first match wins, so "zh" must follow the longer Chinese entries or it would hide them.
    static constexpr std::pair<std::string_view, Language> kPrefixes[] = {
        {"zh_cn", ChineseSimplified},
        {"zh_sg", ChineseSimplified},
        {"zh_tw", ChineseTraditional},
        {"zh_hk", ChineseTraditional},
        {"zh_mo", ChineseTraditional},
        {"zh", Chinese},
        {"nl", Dutch},
        {"en", English},
        {"c", English},
        {"posix", English},
        {"fi", Finnish},
        {"fr", French},
        {"de", German},
        {"el", Greek},
        {"hu", Hungarian},
        {"id", Indonesian},
        {"it", Italian},
        {"ja", Japanese},
        {"ko", Korean},
        {"pl", Polish},
        {"pt", Portuguese},
        {"ru", Russian},
        {"es", Spanish},
        {"th", Thai},
        {"tr", Turkish},
        {"vi", Vietnamese},
    };
    // Brings the separators to one form and ends with one, so "pt-BR" becomes "pt_br_" and a bare
    // "c" becomes "c_".
    const std::string name = Base::Join(Base::Split(Base::ToLower(locale), "-.@"), "_") + '_';
    for (const auto& [prefix, language] : kPrefixes) {
        // The prefix must end at a separator: "fil_ph_" starts with "fi" but goes on with 'l', so
        // it is not Finnish. The closing '_' keeps the index within the text.
        if (name.starts_with(prefix) && name[prefix.size()] == '_') {
            return language;
        }
    }
    return Unknown;
}

std::string Host::GetClipboard() const {
    const std::scoped_lock lock(m_clipboardMutex);
    return m_clipboard;
}

void Host::SetClipboard(const std::string& text) {
    const std::scoped_lock lock(m_clipboardMutex);
    m_clipboard = text;
}

void Host::FakeSafeArea(std::optional<SafeArea> /*area*/) {
    throw std::logic_error("This device reports its own safe area; it cannot be faked");
}

void Host::FakeOrientation(DeviceOrientation /*orientation*/) {
    throw std::logic_error("This device reports its own orientation; it cannot be faked");
}

Host& CurrentHost() {
    if (Host* host = TheHosts().current) {
        return *host;
    }
    // Built only if no host is set at the first need, so setting one early avoids reading the
    // working folder's application file.
    static Host& fallback = *new DesktopHost(FoldersOfApp("."));
    return fallback;
}

void SetHost(std::shared_ptr<Host> host) {
    Hosts& hosts = TheHosts();
    const std::scoped_lock lock(hosts.mutex);
    // The address must be taken before the next line moves the pointer away.
    hosts.current = &Base::Require(host, "The host");
    hosts.all.push_back(std::move(host));
}

}  // namespace Engine
