// Kills the real program with SIGKILL at seeded moments of an update, while the content server misbehaves, and checks
// that the next start ends with exactly the published content and the player's settings and preferences. Then it
// upgrades on a full disk and on a read-only data folder, where the error dialog must come and nothing may be lost.
//
//     kill_update [--kills N] [--seed S]
//
// Each kill is drawn from the seed and its number, so "--seed S" with the same N repeats a failure. Moments are found
// on the server's side (a reply that falls silent after a given byte) or at the data folder (a preferences file that
// blocks its writer), never by a timer.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/packer.h"
#include "support/child_process.h"
#include "support/http_server.h"
#include "support/temp_folder.h"
#include "support/wait.h"

namespace {

namespace fs = std::filesystem;
using Testing::ChildProcess;
using Testing::Reply;

/// What the player changed on the settings screen, and what the next start must show again.
constexpr std::string_view kChangeSettings = "tap Menu/Basics\ntap Menu/settings\ntap Music/Slider\ntap Motto\n"
                                             "type Onward\ntap Back\n";
constexpr std::string_view kSettingsShown = "tap Menu/Basics\ntap Menu/settings\nawait-text Music 50%\n"
                                            "await-text Motto Onward\n";

/// Longer than the file system's downloads wait for a silent server, shorter than the resource manager's.
constexpr std::chrono::seconds kStall{6};

/// What the error dialogs of the manifest and of the downloads both end with.
constexpr std::string_view kErrorShown = "await-text Dialog \"try again\"\n";
constexpr std::string_view kConfirmError = "await-text Dialog \"try again\"\ntap Dialog/Card/OneButton/Ok\n";

enum class Moment { Manifest, Bundle, BeforeVersionSaved, Catalogue, CatalogueBundle };

constexpr const char* kMomentNames[] = {"inside the manifest", "inside a bundle",
                                        "between the manifest's rename and the saved version",
                                        "inside the file system's catalogue", "inside a file system bundle"};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, std::string_view what) {
    if (!condition) {
        throw Failure(std::string(what));
    }
}

/// The last value of each key of a preferences journal, without the ones that an update may change.
std::map<std::string, std::string> PlayerPreferences(const std::string& file) {
    std::map<std::string, std::string> values;
    for (const std::string& line : Base::Split(Base::FileExists(file) ? Base::ReadBytes(file) : "", "\n")) {
        if (const std::vector<std::string> halves = Base::Split(line, "="); halves.size() == 2) {
            if (halves[1].empty()) {
                values.erase(halves[0]);
            } else {
                values[halves[0]] = halves[1];
            }
        }
    }
    std::erase_if(values, [](const auto& entry) {
        return Base::Contains(entry.first, "Version") || Base::Contains(entry.first, "version");
    });
    return values;
}

/// Whether a thread of `process` waits in opening a pipe for writing.
bool BlockedOpeningPipeForWriting(pid_t process) {
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator(fmt::format("/proc/{}/task", process), error)) {
        std::string where;
        std::string call;
        try {
            where = Base::ReadBytes(task.path() / "wchan");
            call = Base::ReadBytes(task.path() / "syscall");
        } catch (const Base::FileError&) {
            continue;
        }
        // "NUMBER DIRECTORY PATH FLAGS ..." for openat.
        const std::vector<std::string> fields = Base::Split(std::string(Base::Trim(call)), " ");
        unsigned long flags = 0;
        if (where != "wait_for_partner" || fields.size() < 4 || fields[0] != "257") {
            continue;
        }
        std::from_chars(fields[3].data() + 2, fields[3].data() + fields[3].size(), flags, 16);
        if ((flags & O_ACCMODE) != O_RDONLY) {
            return true;
        }
    }
    return false;
}

class KillTest {
public:
    KillTest() {
        using enum fs::copy_options;
        fs::copy(SAMPLE_FOLDER, folder / "source", recursive);
        fs::copy(BUILD_FOLDER "/sample/generated", folder / "source", recursive);
        folder.Write("source/Resources/Config/update_platform_cn.txt", server.Url("version"));
        Edit("Resources/Config/app_environment.json", "{",
             fmt::format(R"({{"media_content_host": "{}",)", server.Url()));
        Engine::Pack(folder / "source", folder / "device");
        server.ServeFolder(folder / "published");

        versions[1] = Publish(1);
        // The next version replaces a bundle, whose old file is stale then.
        Edit("Assets/InBundle/Data/Declaration/Fighter.xml", "40 + level *", "200 - level * 3 *");
        versions[2] = Publish(2);

        fs::copy(folder / "device", folder / "fresh", recursive);
        Announce(1);
        Finish(Play(kChangeSettings), "installing the first version");
        CheckContent(1);
        fs::copy(folder / "device", folder / "installed", recursive);
        preferences = PlayerPreferences(Data("preferences"));
        settings = Base::ReadBytes(Data("settings.ini"));
        Require(!preferences.empty(), "the first run stored no preferences");
    }

    /// Throws `Failure` with what went wrong.
    void Kill(unsigned seed, int number) {
        std::mt19937 random(seed + static_cast<unsigned>(number));
        const bool upgrade = random() % 2 == 1;
        const int version = upgrade ? 2 : 1;
        std::vector<Moment> moments{Moment::Manifest, Moment::Bundle, Moment::Catalogue, Moment::CatalogueBundle};
        if (upgrade) {
            moments.push_back(Moment::BeforeVersionSaved);
        }
        const Moment moment = moments[random() % moments.size()];

        Reset(upgrade ? "installed" : "fresh");
        Announce(version);

        const std::vector<std::string> files = Fetched(version);
        std::string target;
        switch (moment) {
            case Moment::Manifest:
            case Moment::BeforeVersionSaved:
                target = "network/" + versions[version].version + ".cmp";
                break;
            case Moment::Bundle:
                target = files[random() % (files.size() - 3) + 1];
                break;
            case Moment::Catalogue:
                target = fmt::format("network/FilesMD5_0_{}.txt", version);
                break;
            case Moment::CatalogueBundle:
                target = files.back();
                break;
        }
        const std::string body = Base::ReadBytes(folder / ("published/" + target));
        const std::size_t offset = random() % body.size();
        std::string description = fmt::format("{} {}, {} after byte {} of {}", upgrade ? "upgrade" : "install",
                                              kMomentNames[static_cast<int>(moment)], target, offset, body.size());

        // Other files of the update fail once in some way; the program has to get past each of them. The catalogue's
        // one read has no second try, and nothing to check its bytes against but its end: a short one is refused with
        // the error dialog, which the player confirms, in the killed run when it comes before the moment.
        const std::string catalogue = fmt::format("network/FilesMD5_0_{}.txt", version);
        std::string confirm;
        for (int faults = static_cast<int>(random() % 3); faults > 0; --faults) {
            const std::string& victim = files[random() % files.size()];
            if (victim == catalogue && victim != target && confirm.empty()) {
                const std::string text = Base::ReadBytes(folder / ("published/" + victim));
                const std::size_t at = random() % text.rfind("#FILE_LIST_END");
                server.Once(victim, {.body = text.substr(0, at)});
                description += fmt::format(", {} short at {}", victim, at);
                confirm = kConfirmError;
            } else if (victim != target && victim != catalogue) {
                description += ", " + Misbehave(victim, random);
            }
        }
        std::printf("kill %d: %s\n", number, description.c_str());
        std::fflush(stdout);

        const bool killedRunReadsCatalogue = moment == Moment::CatalogueBundle;
        server.Once(target, {.body = body, .stallAfter = offset});
        ChildProcess run = Start(fmt::format("{}await Menu\n", killedRunReadsCatalogue ? confirm : ""));
        Require(Testing::WaitUntil([&] { return server.Stalled() == 1 || !run.IsRunning(); }) && run.IsRunning(),
                "the program did not reach the moment: " + run.Errors());
        const std::string journal = Data("preferences");
        const std::string aside = folder / "preferences.aside";
        if (moment == Moment::BeforeVersionSaved) {
            fs::rename(journal, aside);
            Require(::mkfifo(journal.c_str(), 0600) == 0, "cannot make a pipe");
            server.Resume();
            Require(Testing::WaitUntil([&] { return BlockedOpeningPipeForWriting(run.Id()) || !run.IsRunning(); }) &&
                        run.IsRunning(),
                    "the program never stored its version: " + run.Errors());
            Require(Base::FileExists(Data("data/" + versions[version].version)),
                    "the version is stored before the manifest");
        }
        run.Kill();
        if (moment == Moment::BeforeVersionSaved) {
            fs::remove(journal);
            fs::rename(aside, journal);
        }
        // What was stalled goes on to a closed connection.
        server.Resume();

        Finish(Start(fmt::format("{}await Menu\n{}", killedRunReadsCatalogue ? "" : confirm,
                                 upgrade ? kSettingsShown : "")),
               "the start after the kill");
        CheckContent(version);
        if (upgrade) {
            CheckPlayerData();
        }
    }

    ~KillTest() {
        if (m_fullDisk) {
            ::umount2(Data().c_str(), MNT_DETACH);
        }
    }

    /// A disk with no room left. Where we may mount, the data folder becomes a file system of its own that the first
    /// version fills. Elsewhere no file that the program writes can grow, which binds root as well, but leaves the
    /// program no room to say what went wrong either, as what it prints goes to files too.
    void FullDisk() {
        Reset("installed");
        if (FillDisk()) {
            Starve(
                "upgrade on a full disk", {}, [this] { EmptyDisk(); }, "No space left on device");
        } else {
            Starve("upgrade on a full disk", {.fileSizeLimit = 0}, [] {});
        }
    }

    /// A data folder that the program may read but not write to.
    void ReadOnlyData() {
        using enum fs::perms;
        Reset("installed");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "device")) {
            fs::permissions(entry, entry.is_directory() ? others_read | others_exec : others_read,
                            fs::perm_options::add);
        }
        if (::geteuid() != 0) {
            SetWritable(false);
            Starve(
                "upgrade on a read-only data folder", {}, [this] { SetWritable(true); }, "Permission denied");
            return;
        }
        // Root writes whatever the modes say, so the program runs as a user of its own, who may read but not write.
        fs::permissions(folder.Path(), others_exec, fs::perm_options::add);
        Starve(
            "upgrade on a read-only data folder", {.user = kNobody}, [] {}, "Permission denied");
    }

private:
    static constexpr uid_t kNobody = 65534;

    void Reset(const std::string& from) {
        fs::remove_all(folder / "device");
        fs::copy(folder / from, folder / "device", fs::copy_options::recursive);
    }

    /// Mounts a file system over the data folder that holds what the folder held and has no room beside it.
    bool FillDisk() {
        const std::string data = Data();
        const std::string aside = folder / "aside";
        fs::rename(data, aside);
        fs::create_directory(data);
        if (::mount("full", data.c_str(), "tmpfs", 0, "size=64m") != 0) {
            fs::remove(data);
            fs::rename(aside, data);
            return false;
        }
        m_fullDisk = true;
        fs::copy(aside, data, fs::copy_options::recursive);
        fs::remove_all(aside);
        struct statvfs space {};
        Require(::statvfs(data.c_str(), &space) == 0, "cannot measure the full disk");
        const std::string size = fmt::format("size={}", (space.f_blocks - space.f_bfree) * space.f_frsize);
        Require(::mount("full", data.c_str(), "tmpfs", MS_REMOUNT, size.c_str()) == 0, "cannot fill the disk");
        return true;
    }

    /// What the program left on the full disk goes back to the data folder's own.
    void EmptyDisk() {
        const std::string aside = folder / "aside";
        fs::copy(Data(), aside, fs::copy_options::recursive);
        Require(::umount(Data().c_str()) == 0, "cannot unmount the full disk");
        m_fullDisk = false;
        fs::remove_all(Data());
        fs::rename(aside, Data());
    }

    void SetWritable(bool writable) {
        const fs::perm_options how = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(Data(), fs::perms::owner_write, how);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Data())) {
            fs::permissions(entry, fs::perms::owner_write, how);
        }
    }

    /// An upgrade from the first version that the device cannot take ends in the error dialog, after the download's
    /// error callback has logged `said` where the program's output is kept, and loses nothing of the player's. Once
    /// `allow` has given the room back, the next start completes it.
    void Starve(std::string_view what, const Testing::ProcessOptions& options, const std::function<void()>& allow,
                std::string_view said = {}) {
        Announce(2);
        std::printf("%.*s\n", static_cast<int>(what.size()), what.data());
        std::fflush(stdout);
        ChildProcess run = Start(kErrorShown, options);
        const int code = run.Wait(std::chrono::minutes(3));
        Require(code == 0, fmt::format("{} ended with {}: {}", what, code, run.Errors()));
        Require(Base::Contains(run.Errors(), said), fmt::format("{} never said \"{}\": {}", what, said, run.Errors()));
        allow();
        CheckPlayerData();
        Finish(Play(kSettingsShown), fmt::format("the start after an {}", what));
        CheckContent(2);
        CheckPlayerData();
    }

    void CheckPlayerData() const {
        Require(PlayerPreferences(Data("preferences")) == preferences, "the preferences changed");
        Require(Base::ReadBytes(Data("settings.ini")) == settings, "the settings changed");
    }

    void Edit(const std::string& file, std::string_view from, std::string_view to) {
        folder.Write("source/" + file, Base::ReplaceAll(folder.Read("source/" + file), from, to));
    }

    Engine::PackResult Publish(int resource) {
        folder.Write("source/app.json", fmt::format(R"({{"version": "1.0.{}"}})", resource));
        return Engine::Pack(folder / "source", folder / "published");
    }

    void Announce(int resource) {
        server.Serve("version",
                     {.body = fmt::format(R"({{"app":"1","cha":"0","res":"{}","cdn_url":["network"]}})", resource)});
    }

    [[nodiscard]] std::string Data(std::string_view path = {}) const {
        return folder / fmt::format("device/data/{}", path);
    }

    /// The manifest, the bundles that the launch fetches, the file system's catalogue and then one of its bundles. An
    /// upgrade fetches only what the first version lacks.
    [[nodiscard]] std::vector<std::string> Fetched(int version) const {
        const Engine::PackResult& published = versions.at(version);
        std::set<std::string> installed;
        for (const Engine::PackedBundle& bundle : versions.at(1).bundles) {
            installed.insert(bundle.StoredPath());
        }
        std::vector<std::string> files{"network/" + published.version + ".cmp"};
        std::optional<std::string> catalogued;
        for (const Engine::PackedBundle& bundle : published.bundles) {
            if (version > 1 && installed.contains(bundle.StoredPath())) {
                continue;
            }
            if (bundle.group == 0 && !bundle.shipped) {
                files.push_back("network/" + bundle.StoredPath());
            }
            if (!catalogued && bundle.CatalogueName()) {
                catalogued = "network/" + *bundle.CatalogueName();
            }
        }
        files.push_back(fmt::format("network/FilesMD5_0_{}.txt", version));
        files.push_back(*catalogued);
        return files;
    }

    std::string Misbehave(const std::string& file, std::mt19937& random) {
        std::string body = Base::ReadBytes(folder / ("published/" + file));
        const std::size_t at = random() % body.size();
        switch (random() % 5) {
            case 0:
                server.Once(file, {.hangUp = true});
                return "a reset on " + file;
            case 1:
                server.Once(file, {.body = body, .cutAfter = at});
                return fmt::format("{} cut at {}", file, at);
            case 2:
                body[at] = static_cast<char>(body[at] ^ 0x20);
                server.Once(file, {.body = body});
                return fmt::format("{} corrupt at {}", file, at);
            case 3:
                server.Once(file, {.body = body.substr(0, at)});
                return fmt::format("{} short at {}", file, at);
            default:
                Slow(file);
                return fmt::format("a stall of {} s before {}", kStall.count(), file);
        }
    }

    /// The next request for `file` waits `kStall` before its answer, which then comes whole.
    void Slow(const std::string& file) {
        {
            const std::lock_guard lock(slowMutex);
            slow.insert(file);
        }
        server.Handle(file, [this, file](const Testing::ServedRequest& request) {
            std::unique_lock lock(slowMutex);
            if (slow.erase(file) == 1) {
                lock.unlock();
                std::this_thread::sleep_for(kStall);
            }
            return Testing::HttpServer::FileReply(folder / "published", request);
        });
    }

    ChildProcess Start(std::string_view input, Testing::ProcessOptions options = {}) {
        options.environment.insert(options.environment.end(), {"LC_ALL=C.UTF-8", "MESA_SHADER_CACHE_DISABLE=true"});
        return ChildProcess({TORVIK_PROGRAM, "run", folder / "device/app", "--headless", "--size", "640x360", "--data",
                             Data(), "--input", folder.Write("input.txt", fmt::format("timeout 120\n{}quit\n", input))},
                            options);
    }

    ChildProcess Play(std::string_view input) { return Start(fmt::format("await Menu\n{}", input)); }

    void Finish(ChildProcess run, std::string_view what) {
        const int code = run.Wait(std::chrono::minutes(3));
        Require(code == 0, fmt::format("{} ended with {}: {}", what, code, run.Errors()));
    }

    /// The resource manager's files below "data/", and the file system's catalogue and bundles beside it.
    [[nodiscard]] static std::set<std::string> ContentFiles(const Engine::PackResult& published, int number) {
        std::set<std::string> files{"data/" + published.version, fmt::format("FilesMD5_0_{}.txt", number)};
        for (const Engine::PackedBundle& bundle : published.bundles) {
            if (!bundle.shipped) {
                files.insert("data/" + bundle.StoredPath());
            }
            if (bundle.CatalogueName()) {
                files.insert(*bundle.CatalogueName());
            }
        }
        return files;
    }

    /// Every file of the version is there with its published MD5, and nothing of the other version or partial is left.
    void CheckContent(int version) const {
        const std::set<std::string> expected = ContentFiles(versions.at(version), version);
        std::set<std::string> stale;
        for (const auto& [number, other] : versions) {
            if (number != version) {
                stale.merge(ContentFiles(other, number));
                // The file system keeps the catalogue of the version before, once it has had to fetch files for this
                // one, as the resource manager does not keep the manifest.
                stale.erase(fmt::format("FilesMD5_0_{}.txt", number));
            }
        }
        for (const std::string& file : Base::ListFiles(Data())) {
            Require(!file.ends_with(".temp") && !file.ends_with(".tmp"), "a partial file is left: " + file);
            Require(!stale.contains(file) || expected.contains(file), "a stale file is left: " + file);
        }
        for (const std::string& file : expected) {
            Require(Base::FileExists(Data(file)), "missing: " + file);
            const std::string name = file.starts_with("data/") ? file.substr(5) : file;
            Require(Base::Md5HexOfFile(Data(file)) == Base::Md5HexOfFile(folder / ("published/network/" + name)),
                    "damaged: " + file);
        }
    }

    Testing::TempFolder folder;
    bool m_fullDisk = false;
    std::mutex slowMutex;
    std::set<std::string> slow;
    Testing::HttpServer server;
    std::map<int, Engine::PackResult> versions;
    std::map<std::string, std::string> preferences;
    std::string settings;
};

}  // namespace

int main(int argc, char** argv) {
    int kills = 100;
    unsigned seed = 24;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--kills") {
            kills = std::stoi(argv[i + 1]);
        } else if (option == "--seed") {
            seed = static_cast<unsigned>(std::stoul(argv[i + 1]));
        } else {
            std::fprintf(stderr, "usage: kill_update [--kills N] [--seed S]\n");
            return 2;
        }
    }
    try {
        KillTest test;
        for (int number = 0; number < kills; ++number) {
            test.Kill(seed, number);
        }
        test.FullDisk();
        test.ReadOnlyData();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "kill_update --seed %u: %s\n", seed, failure.what());
        return 1;
    }
    std::printf("%d kills, a full disk and a read-only data folder, every next start whole\n", kills);
    return 0;
}
