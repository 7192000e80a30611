// The journeys against a hostile server. The walk of the page table never fights, picks from a list,
// types a name or hears from the platform; the journeys do. Each journey of the suite (as CTest lists
// it, but the hostile and restless runs themselves) is played once to record the actions it sends and
// when; each action is then spoilt in the journey that sends it earliest, in a child process of its
// own: the journey plays as written up to that call, and from there the spoiler in the child steps the
// game through the checks of a spoilt reply and reports (see JourneySpoiler). Each spoiling has a
// baseline beside it, the same journey with the true reply: what it asks again by itself is allowed.
// A child that dies without a report is a crash, one that outlives its time a hang, and a sanitizer
// report on its error stream fails it whatever it said.
//
// The short run (the default) spoils one seeded action of a seeded three journeys in one seeded way;
// PELNO_LONG=1 records every journey and spoils every action in every way. The seed is printed and
// PELNO_SEED=N plays the same run again; PELNO_JOURNEY=Suite.Test keeps to that journey,
// PELNO_ACTIONS=Module/action,... to those actions and PELNO_KIND=huge to that way, to play one fault
// again. PELNO_JOBS children run at once (4 by default).
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <json/json.h>

#include "RunChoices.h"
#include "frame/JsonUtil.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using hostile::kKinds;
using hostile::longRun;
using hostile::mix;
using hostile::runSeed;

/// The most real time a child may take: a journey played up to its spoilt call, then the checks.
constexpr std::chrono::seconds kChildLimit{300};
constexpr std::size_t kShortJourneys = 3;
/// The short run records only journeys that end within this: a long one would take the run past its time.
constexpr std::chrono::seconds kShortRecordLimit{45};
/// Journeys tried in the short run before it makes do with fewer.
constexpr std::size_t kShortTries = 24;
constexpr int kDefaultJobs = 4;
/// The last of a child's error stream that a fault line quotes.
constexpr std::size_t kTail = 1500;
/// Sanitizer reports fail a child; its leaks are not this run's concern (a spoilt run ends at once).
constexpr const char* kAsanOptions = "intercept_tls_get_addr=0:hard_rss_limit_mb=3000:halt_on_error=1:detect_leaks=0";
constexpr const char* kUbsanOptions = "halt_on_error=1:print_stacktrace=1";

/// A test as CTest runs it.
struct TestRun {
    std::string name;
    std::vector<std::string> command;
    std::string dir;
    std::vector<std::string> environment;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The JSON of a text, null when it is none.
Json::Value parsed(const std::string& text) { return JsonUtil::parse(text).value_or(Json::Value()); }

std::vector<std::string> listed(const char* name) {
    std::vector<std::string> out;
    const char* value = std::getenv(name);
    std::stringstream in(value ? value : "");
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) out.push_back(item);
    return out;
}

int jobs() {
    const char* value = std::getenv("PELNO_JOBS");
    const int n = value ? std::atoi(value) : 0;
    return n > 0 ? n : kDefaultJobs;
}

/// The runs that are no journey to spoil: the hostile and restless runs, and the kills of a saving game.
bool isOwnRun(const std::string& name) {
    for (const char* run : {"Shares/HostileTest.", "HostileJourneys.", "RestlessJourney.", "KillDuringSave."})
        if (name.rfind(run, 0) == 0) return true;
    return false;
}

/// Whether the test's program has the spoiler in it (only a program that plays the game has).
bool hasTheSpoiler(const std::string& program) {
    static std::map<std::string, bool> known;
    if (auto it = known.find(program); it != known.end()) return it->second;
    return known[program] = readFile(program).find("PELNO_SPOIL_RECORD") != std::string::npos;
}

std::vector<TestRun> journeys() {
    std::vector<TestRun> out;
    const std::string command = fmt::format("ctest --test-dir '{}' --show-only=json-v1 2>/dev/null", PELNO_BUILD_DIR);
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    std::string text;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
    const std::vector<std::string> only = listed("PELNO_JOURNEY");
    const Json::Value listing = parsed(text);
    for (const Json::Value& test : listing["tests"]) {
        TestRun run;
        run.name = test["name"].asString();
        // A test of a table of cases carries its parameters after its name.
        if (const auto note = run.name.find("  # "); note != std::string::npos) run.name.resize(note);
        for (const Json::Value& part : test["command"]) run.command.push_back(part.asString());
        for (const Json::Value& property : test["properties"]) {
            if (property["name"] == "WORKING_DIRECTORY") run.dir = property["value"].asString();
            if (property["name"] == "ENVIRONMENT")
                for (const Json::Value& entry : property["value"]) run.environment.push_back(entry.asString());
        }
        if (run.command.empty() || isOwnRun(run.name)) continue;
        if (!only.empty() && std::find(only.begin(), only.end(), run.name) == only.end()) continue;
        if (hasTheSpoiler(run.command.front())) out.push_back(std::move(run));
    }
    return out;
}

// --- children -------------------------------------------------------------------------------------

struct Child {
    std::string label;
    const TestRun* test = nullptr;
    std::vector<std::string> environment;
    fs::path report;
    fs::path out, err;
    // What came of it.
    int status = 0;
    bool timedOut = false;
    std::chrono::seconds limit = kChildLimit;
    pid_t pid = 0;
    std::chrono::steady_clock::time_point started;
};

std::vector<std::string> environmentOf(const Child& child) {
    std::map<std::string, std::string> env;
    const auto put = [&](const std::string& entry) {
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    };
    for (char** e = environ; *e; ++e) put(*e);
    for (const char* own : {"PELNO_SEED", "PELNO_LONG", "PELNO_KIND", "PELNO_JOURNEY", "PELNO_ACTIONS", "GTEST_OUTPUT"})
        env.erase(own);
    for (const std::string& entry : child.test->environment) put(entry);
    env["ASAN_OPTIONS"] = kAsanOptions;
    env["UBSAN_OPTIONS"] = kUbsanOptions;
    for (const std::string& entry : child.environment) put(entry);
    std::vector<std::string> out;
    for (const auto& [key, value] : env) out.push_back(key + "=" + value);
    return out;
}

void launch(Child& child) {
    const std::vector<std::string> env = environmentOf(child);
    std::vector<char*> envp;
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (const std::string& part : child.test->command) argv.push_back(const_cast<char*>(part.c_str()));
    argv.push_back(nullptr);
    const std::string out = child.out.string(), err = child.err.string(), dir = child.test->dir;
    child.started = std::chrono::steady_clock::now();
    child.pid = ::fork();
    if (child.pid == 0) {
        // A group of its own: the stand-in it starts goes with it when it is stopped.
        ::setpgid(0, 0);
        if (!dir.empty() && ::chdir(dir.c_str()) != 0) ::_exit(126);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) ::_exit(126);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    if (child.pid > 0) ::setpgid(child.pid, child.pid);
}

/// Runs the children, `jobs()` at once, each stopped past its limit; `done` hears of each as it ends.
void runAll(std::vector<Child>& children, const std::function<void(Child&)>& done) {
    const auto limit = static_cast<std::size_t>(jobs());
    std::vector<Child*> running;
    std::size_t next = 0;
    while (next < children.size() || !running.empty()) {
        while (running.size() < limit && next < children.size()) {
            launch(children[next]);
            if (children[next].pid > 0) {
                running.push_back(&children[next]);
            } else {
                children[next].status = -1;
                done(children[next]);
            }
            ++next;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (auto it = running.begin(); it != running.end();) {
            Child& child = **it;
            int status = 0;
            const pid_t ended = ::waitpid(child.pid, &status, WNOHANG);
            if (ended == 0 && std::chrono::steady_clock::now() - child.started > child.limit) {
                child.timedOut = true;
                ::kill(-child.pid, SIGKILL);
                ::waitpid(child.pid, &status, 0);
            } else if (ended == 0) {
                ++it;
                continue;
            }
            ::kill(-child.pid, SIGKILL);  // whatever of its group is left
            child.status = status;
            done(child);
            it = running.erase(it);
        }
    }
}

std::string tailOf(const fs::path& file) {
    std::string text = readFile(file);
    if (text.size() > kTail) text = "..." + text.substr(text.size() - kTail);
    return text;
}

/// The sanitizer's report on a child's error stream, from its first line on; empty when there is none.
std::string sanitizerReport(const std::string& err) {
    std::size_t at = std::string::npos;
    for (const char* mark : {"ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"})
        at = std::min(at, err.find(mark));
    if (at == std::string::npos) return {};
    const std::size_t line = err.rfind('\n', at);
    return err.substr(line == std::string::npos ? 0 : line + 1, kTail);
}

/// What a spoiling child came to: its report (null when it left none) and the faults of how it ended.
struct Outcome {
    Json::Value report;
    std::vector<std::string> faults;
};

Outcome outcomeOf(const Child& child) {
    Outcome outcome;
    const std::string err = readFile(child.err);
    const std::string tail = tailOf(child.err);
    if (child.timedOut) {
        outcome.faults.push_back(
            fmt::format("hang: no end within {} s; its error stream: {}", kChildLimit.count(), tail));
        return outcome;
    }
    if (err.find("HANG:") != std::string::npos) {
        outcome.faults.push_back("hang: " + tail);
        return outcome;
    }
    if (const std::string report = sanitizerReport(err); !report.empty())
        outcome.faults.push_back("sanitizer report: " + report);
    if (fs::exists(child.report)) outcome.report = parsed(readFile(child.report));
    if (!outcome.report.isObject() && outcome.faults.empty()) {
        const std::string how = WIFSIGNALED(child.status) ? fmt::format("signal {}", WTERMSIG(child.status))
                                                          : fmt::format("status {}", WEXITSTATUS(child.status));
        outcome.faults.push_back(fmt::format("crash: ended by {} without a report; its error stream: {}", how, tail));
    }
    return outcome;
}

// --- the plan -------------------------------------------------------------------------------------

struct Recorded {
    const TestRun* journey;
    /// Each action it sent, with the game seconds it first went out at.
    std::vector<std::pair<std::string, double>> actions;
    /// The actions whose replies it shapes itself ("Module/*" or "*/*" for many).
    std::set<std::string> hooked;

    /// Whether the journey holds, replaces or spoils that action's replies itself: then a spoiling of
    /// its own would meet the journey's and tell nothing.
    [[nodiscard]] bool shapes(const std::string& action) const {
        const std::string module = action.substr(0, action.find('/'));
        return hooked.count(action) > 0 || hooked.count(module + "/*") > 0 || hooked.count("*/*") > 0;
    }
};

struct Spoiling {
    const TestRun* journey;
    std::string action;
    std::string kind;
    std::uint64_t seed;
    std::size_t child;
};

class HostileJourneys : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / fmt::format("pelno-spoil-{}", ::getpid());
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }

    Child childOf(const TestRun& test, const std::string& label) {
        Child child;
        const std::size_t n = m_made++;
        child.label = label;
        child.test = &test;
        child.report = m_dir / fmt::format("{}.json", n);
        child.out = m_dir / fmt::format("{}.out", n);
        child.err = m_dir / fmt::format("{}.err", n);
        return child;
    }

    /// Plays the journeys with the recorder; those that sent anything come back.
    std::vector<Recorded> record(const std::vector<const TestRun*>& tests, std::chrono::seconds limit = kChildLimit) {
        std::vector<Child> children;
        for (const TestRun* test : tests) {
            Child child = childOf(*test, "record " + test->name);
            child.limit = limit;
            child.environment.push_back("PELNO_SPOIL_RECORD=" + child.report.string());
            children.push_back(std::move(child));
        }
        std::vector<Recorded> out;
        runAll(children, [&](Child& child) {
            const Json::Value record = parsed(readFile(child.report));
            Recorded recorded{child.test, {}};
            for (const Json::Value& action : record["actions"])
                recorded.actions.emplace_back(action["name"].asString(), action["seconds"].asDouble());
            for (const Json::Value& action : record["hooked"]) recorded.hooked.insert(action.asString());
            if (!recorded.actions.empty()) out.push_back(std::move(recorded));
        });
        // Children end in any order: the plan that follows must not hang on it.
        std::sort(out.begin(), out.end(),
                  [](const Recorded& a, const Recorded& b) { return a.journey->name < b.journey->name; });
        return out;
    }

    fs::path m_dir;
    std::size_t m_made = 0;
};

TEST_F(HostileJourneys, EveryRequestOfTheJourneys) {
    const std::uint64_t seed = runSeed();
    std::cout << "hostile journeys seed " << seed << " (PELNO_SEED=" << seed << " plays it again), "
              << (longRun() ? "long" : "short") << " run, " << jobs() << " at once" << std::endl;
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    const std::vector<TestRun> all = journeys();
    ASSERT_FALSE(all.empty()) << "no journey found in " << PELNO_BUILD_DIR;
    std::vector<const TestRun*> candidates;
    for (const TestRun& test : all) candidates.push_back(&test);
    std::mt19937_64 random(seed);
    const std::vector<std::string> onlyActions = listed("PELNO_ACTIONS");
    const bool narrowed = std::getenv("PELNO_JOURNEY") || !onlyActions.empty();

    // The journeys recorded: all of them in the long run (or when actions are named, which any may
    // send), else a seeded few that send anything.
    std::vector<Recorded> recorded;
    if (longRun() || !onlyActions.empty()) {
        recorded = record(candidates);
    } else {
        std::shuffle(candidates.begin(), candidates.end(), random);
        const auto batch = static_cast<std::size_t>(jobs());
        for (std::size_t at = 0; at < candidates.size() && at < kShortTries && recorded.size() < kShortJourneys;
             at += batch) {
            const std::size_t end = std::min({at + batch, candidates.size(), kShortTries});
            for (Recorded& r : record({candidates.begin() + at, candidates.begin() + end}, kShortRecordLimit))
                recorded.push_back(r);
        }
        if (recorded.size() > kShortJourneys) recorded.resize(kShortJourneys);
    }
    const double recordedAt = seconds();
    ASSERT_FALSE(recorded.empty()) << "no journey sent a request";

    // Each action is spoilt in the journey that sends it earliest, of those that leave its replies alone.
    std::map<std::string, std::pair<const TestRun*, double>> earliest;
    for (const Recorded& r : recorded)
        for (const auto& [action, at] : r.actions)
            if (auto it = earliest.find(action); !r.shapes(action) && (it == earliest.end() || at < it->second.second))
                earliest[action] = {r.journey, at};
    std::set<std::string> shapedOnly;
    for (const Recorded& r : recorded)
        for (const auto& sent : r.actions)
            if (!earliest.count(sent.first)) shapedOnly.insert(sent.first);
    std::vector<std::pair<const TestRun*, std::string>> chosen;
    if (longRun() || narrowed) {
        for (const auto& [action, where] : earliest)
            if (onlyActions.empty() || std::find(onlyActions.begin(), onlyActions.end(), action) != onlyActions.end())
                chosen.emplace_back(where.first, action);
    } else {
        // Each journey's own: an action that every journey sends (the login's) is met in the first.
        std::map<std::string, std::size_t> senders;
        for (const Recorded& r : recorded)
            for (const auto& sent : r.actions) ++senders[sent.first];
        for (const Recorded& r : recorded) {
            std::vector<std::string> own;
            for (const auto& [action, at] : r.actions)
                if (const auto it = earliest.find(action); it != earliest.end() && it->second.first == r.journey &&
                                                           (senders[action] < recorded.size() || recorded.size() == 1))
                    own.push_back(action);
            if (own.empty()) continue;
            chosen.emplace_back(r.journey, own[random() % own.size()]);
        }
    }

    // A baseline (the true reply) and the spoilings of each chosen action.
    std::vector<Child> children;
    std::vector<Spoiling> spoilings;
    std::map<std::pair<const TestRun*, std::string>, std::size_t> baselines;
    const auto add = [&](const TestRun* journey, const std::string& action, const std::string& kind,
                         std::uint64_t own) {
        Child child = childOf(*journey, fmt::format("{} in {}, reply {}", action, journey->name, kind));
        child.environment = {"PELNO_SPOIL=" + action, "PELNO_SPOIL_KIND=" + kind,
                             "PELNO_SPOIL_SEED=" + std::to_string(own), "PELNO_SPOIL_REPORT=" + child.report.string()};
        children.push_back(std::move(child));
        return children.size() - 1;
    };
    for (const auto& [journey, action] : chosen) {
        const std::uint64_t own = mix(seed, journey->name + " " + action);
        baselines[{journey, action}] = add(journey, action, "none", own);
        for (std::size_t k = 0; k < hostile::kKindCount; ++k) {
            const bool wanted = hostile::onlyKind().empty() ? longRun() || k == own % hostile::kKindCount
                                                            : hostile::kindWanted(kKinds[k]);
            if (!wanted) continue;
            spoilings.push_back({journey, action, kKinds[k], own + k, 0});
            spoilings.back().child = add(journey, action, kKinds[k], own + k);
        }
    }
    std::cout << "hostile journeys: " << all.size() << " journeys, " << recorded.size() << " recorded, "
              << earliest.size() << " actions, " << chosen.size() << " chosen, " << children.size() << " children"
              << std::endl;
    runAll(children, [](Child& child) {
        const Outcome outcome = outcomeOf(child);
        const bool delivered = outcome.report["delivered"].asBool();
        const Json::Value& found = outcome.report["faults"];
        std::string what = delivered ? "delivered" : "not delivered";
        if (!outcome.faults.empty()) what = outcome.faults.front();
        if (found.isArray() && !found.empty()) what += ", " + found[0].asString();
        std::cout << "hostile journey " << child.label << ": " << what << std::endl;
    });

    // The figures, each spoiling judged beside its baseline.
    std::vector<std::string> faults, notReached;
    int delivered = 0;
    const auto replay = [&](const Spoiling& s) {
        return fmt::format("{}: {}, reply {}, seed {} (PELNO_SEED={} PELNO_JOURNEY={} PELNO_ACTIONS={} PELNO_KIND={})",
                           s.journey->name, s.action, s.kind, s.seed, seed, s.journey->name, s.action, s.kind);
    };
    for (const auto& [key, index] : baselines) {
        const Outcome base = outcomeOf(children[index]);
        const Spoiling asBaseline{key.first, key.second, "none", 0, index};
        for (const std::string& f : base.faults) faults.push_back(replay(asBaseline) + ": " + f);
        for (const Json::Value& f : base.report["faults"]) faults.push_back(replay(asBaseline) + ": " + f.asString());
    }
    for (const Spoiling& s : spoilings) {
        const Outcome base = outcomeOf(children[baselines[{s.journey, s.action}]]);
        const Outcome outcome = outcomeOf(children[s.child]);
        for (const std::string& f : outcome.faults) faults.push_back(replay(s) + ": " + f);
        if (!outcome.faults.empty()) continue;
        if (!outcome.report["delivered"].asBool()) {
            notReached.push_back(replay(s) + ": " + outcome.report["why"].asString());
            continue;
        }
        ++delivered;
        for (const Json::Value& f : outcome.report["faults"]) faults.push_back(replay(s) + ": " + f.asString());
        const Json::Value& allowed = base.report["repeats"];
        const Json::Value& repeats = outcome.report["repeats"];
        for (const std::string& name : repeats.getMemberNames()) {
            const int count = repeats[name]["count"].asInt();
            const int most = allowed.isMember(name) ? allowed[name]["count"].asInt() : 0;
            if (count > most)
                faults.push_back(replay(s) +
                                 fmt::format(": {} went again too soon {} times (the true reply: {}); sent at{}", name,
                                             count, most, repeats[name]["times"].asString()));
        }
    }
    std::cout << "hostile journeys figures: journeys " << all.size() << ", recorded " << recorded.size() << ", actions "
              << earliest.size() << ", chosen " << chosen.size() << ", tamperings planned " << spoilings.size()
              << ", delivered " << delivered << ", not reached " << notReached.size() << ", faults " << faults.size()
              << "; seconds: record " << recordedAt << ", spoilings " << seconds() - recordedAt << std::endl;
    for (const auto& [journey, action] : chosen) std::cout << "  request " << action << " in " << journey->name << "\n";
    for (const std::string& action : shapedOnly)
        std::cout << "  not spoilt: " << action << " (only journeys that shape its replies themselves send it)\n";
    for (const std::string& why : notReached) std::cout << "hostile journeys not reached: " << why << std::endl;
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    for (const std::string& why : notReached) ADD_FAILURE() << "not delivered: " << why;
}

}  // namespace
