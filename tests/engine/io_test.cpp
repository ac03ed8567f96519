// Files, JSON, asset paths, pictures' sizes and the scene-file loader with its checks.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "engine/core/registry.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/scene_loader.h"
#include "engine/platform/assets.h"
#include "engine/scene/animation.h"
#include "engine/scene/button.h"
#include "engine/scene/label.h"
#include "tests/support/write_steps.h"

namespace {

using namespace bc;
namespace fs = std::filesystem;

// A folder of its own for one test, under the system's temporary folder, deleted with everything
// in it when the object goes out of scope. The tests write their inputs here, so none of them
// depends on files in the source tree or on what another test left behind.
class TempDir {
public:
    TempDir() {
        // The process id keeps test programs running side by side apart, and the counter keeps
        // several folders within one process apart.
        path = fs::temp_directory_path() / ("bc-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // A process that was stopped early never ran the destructor, and process ids come round
        // again, so a folder of this name may still hold old files.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    // Creates the folders on the way to rel first. A second write to the same name replaces the
    // text, which the loader tests use to swap one scene for another. The stream is a temporary,
    // so the file is flushed and closed before the call returns.
    void write(const std::string& rel, const std::string& text) const {
        fs::create_directories((path / rel).parent_path());
        std::ofstream(path / rel) << text;
    }
    fs::path path;
    static inline int counter = 0;
};

TEST(Json, RoundTripKeepsOrderKindsAndReals) {
    Value v = *parse_json(R"({"b": 1, "a": [1.5, "x", true, null], "pos": {"x": 512.5, "y": 860.0}})");
    EXPECT_EQ(v.as_dict().begin()->first, "b");
    // 860.0 must come back with its ".0" and 1 without one. The printed form is what tells a real
    // from a whole number, so dropping the fraction would change the kind on the next parse.
    EXPECT_EQ(to_json(v), R"({"b":1,"a":[1.5,"x",true,null],"pos":{"x":512.5,"y":860.0}})");
    EXPECT_EQ(v.as_dict().find("b")->kind(), Kind::Int);
    EXPECT_EQ(to_json(Value(Vec2(1, 2))), "[1.0,2.0]");
    // Colours are written as eight hex digits with alpha first: opaque red is ff for alpha, then
    // ff, 00, 00.
    EXPECT_EQ(to_json(Value(Color(1, 0, 0, 1))), "\"ffff0000\"");
    EXPECT_FALSE(parse_json("{\"a\": "));
    EXPECT_FALSE(parse_json("not json"));
    EXPECT_EQ(parse_json("18446744073709551615")->kind(), Kind::Real);  // too large for a whole number
}

// Sixty thousand keys make the cost of a lookup matter: if each insertion searched all earlier
// keys one by one, this parse would need well over a billion comparisons.
TEST(Json, AnObjectOfManyKeysKeepsItsOrderAndFindsEachKey) {
    std::string text = "{";
    for (int i = 0; i < 60000; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += ",\"k7\":\"again\"}";  // a repeated key keeps its place and takes the last value
    Value v = *parse_json(text);
    const Dict& d = v.as_dict();
    // The text holds 60001 entries, but the second "k7" replaces the value of the first instead of
    // being appended, so the size stays 60000 and "k59999" is still the last key.
    ASSERT_EQ(d.size(), 60000u);
    EXPECT_EQ(d.begin()->first, "k0");
    EXPECT_EQ((d.end() - 1)->first, "k59999");
    EXPECT_EQ(*d.find("k31337"), Value(31337));
    EXPECT_EQ(*d.find("k7"), Value("again"));
    EXPECT_EQ((d.begin() + 7)->first, "k7");
    EXPECT_FALSE(d.contains("k60000"));
}

TEST(DictTest, FindsSetsAndCopiesAlikeBelowAndAboveTheIndexedSize) {
    // The sizes lie on both sides of 16 entries. The operator[] line below adds one more key each
    // time, so the totals are 4, 17, 18 and 201, and the step from 16 to 17 entries happens
    // through operator[] rather than set.
    for (int n : {3, 16, 17, 200}) {
        Dict d;
        for (int i = 0; i < n; ++i) d.set("k" + std::to_string(i), i);
        // Setting a key that exists changes its value where it stands. The size check and the
        // order check below would both notice a second "k1" at the end.
        d.set("k1", "one");
        d["k" + std::to_string(n)] = n;  // appended by operator[]
        ASSERT_EQ(d.size(), size_t(n + 1)) << n;
        // Copied after the dictionary is filled, then changed in two ways: an existing key gets a
        // new value and a new key is appended. Neither may show in the original, and lookups in
        // the copy must reach the copy's own entries.
        Dict copy = d;
        copy.set("k0", "changed");
        copy.set("extra", 1);
        for (int i = 0; i <= n; ++i) {
            const std::string k = "k" + std::to_string(i);
            EXPECT_EQ((d.begin() + i)->first, k) << n;
            EXPECT_EQ(*d.find(k), i == 1 ? Value("one") : Value(i)) << n << " " << k;
            EXPECT_EQ(*copy.find(k), i == 0 ? Value("changed") : *d.find(k)) << n << " " << k;
        }
        EXPECT_FALSE(d.contains("extra"));
        EXPECT_TRUE(copy.contains("extra"));
        EXPECT_FALSE(d == copy);
    }
}

TEST(Json, RefusesDocumentsNestedTooDeeplyInsteadOfExhaustingTheStack) {
    // Gives depth opening brackets followed by as many closing ones: nested(2) is "[[]]". The text
    // is well formed at any depth, so a refusal can only come from the depth limit.
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    EXPECT_TRUE(parse_json(nested(kMaxJsonDepth)));
    std::string why;
    // The limit itself is still accepted and one level more is not, which pins the boundary
    // exactly. The reason has to mention nesting, so that a valid but deep document is not
    // reported as a syntax error.
    EXPECT_FALSE(parse_json(nested(kMaxJsonDepth + 1), &why));
    EXPECT_NE(why.find("nested"), std::string::npos);
    EXPECT_FALSE(parse_json(nested(1000000)));
    // The brackets sit inside an object here, so the depth must also be counted for values reached
    // through a key.
    EXPECT_FALSE(parse_json("{\"a\": " + nested(100000) + "}"));
}

TEST(ReadFile, TakesOnlyRegularFilesWithinTheLimitAndNeverWaits) {
    TempDir dir;
    dir.write("small.json", "{}\n");
    dir.write("large.json", std::string(5000, 'x'));
    // A named pipe is the case where opening alone can hang: a plain open for reading blocks until
    // some process opens the other end for writing.
    ASSERT_EQ(::mkfifo((dir.path / "fifo.json").c_str(), 0644), 0);
    std::string why;
    // The limit is inclusive: "{}\n" is three bytes long and passes with a limit of 3, while the
    // file of 5000 bytes is refused below with a limit of 4999.
    EXPECT_EQ(read_file(dir.path / "small.json", &why, 3), "{}\n");
    EXPECT_FALSE(read_file(dir.path / "large.json", &why, 4999));
    EXPECT_NE(why.find("larger than 4999 bytes"), std::string::npos);
    EXPECT_FALSE(read_file(dir.path / "fifo.json", &why));  // no writer: a blocking open would never return
    EXPECT_EQ(why, "not a regular file");
    EXPECT_FALSE(read_file(dir.path, &why));
    // This device delivers zero bytes without end, so reading until the end of the file would
    // never finish.
    EXPECT_FALSE(read_file("/dev/zero", &why, 1 << 20));
    EXPECT_FALSE(read_file(dir.path / "missing.json", &why));
}

TEST(WriteFile, EmptiesARegularFileFirstAndRefusesAnythingElse) {
    TempDir dir;
    const fs::path file = dir.path / "shot.png";
    std::string why;
    EXPECT_TRUE(write_file(file, "a longer first picture", &why)) << why;
    // The second text is shorter on purpose. If the file were not emptied first, the tail of the
    // old content would remain and the file would read "shortger first picture".
    EXPECT_TRUE(write_file(file, "short", &why)) << why;
    EXPECT_EQ(read_file(file), "short");
    fs::create_directories(dir.path / "folder");
    ASSERT_EQ(::mkfifo((dir.path / "fifo").c_str(), 0644), 0);
    for (const char* other : {"folder", "fifo"}) {  // the pipe has no reader: a plain open would wait
        EXPECT_FALSE(write_file(dir.path / other, "x", &why)) << other;
        EXPECT_NE(why.find("cannot create"), std::string::npos) << other;
    }
}

// A group of two files, "a" and "b", with the record "commit".
class Group : public ::testing::Test {
protected:
    // The hook is global and the tests install lambdas that capture their own locals by reference.
    // Clearing it here also covers a test that leaves early through a failed ASSERT, so that the
    // next test does not call into variables that are gone.
    void TearDown() override { set_write_fault_hook(nullptr); }
    // Builds a new object on each call, so a settle after an interrupted commit knows only what it
    // finds on disk, as a restarted program would.
    FileGroup group() const { return FileGroup(dir.path, "commit", {"a", "b"}, 1 << 16); }
    std::vector<FileGroup::File> contents(const std::string& tag) const { return {{"a", "a" + tag}, {"b", "b" + tag}}; }
    // Each file's content, then whatever else the folder holds.
    std::vector<std::string> folder() const {
        std::vector<std::string> out{read_file(dir.path / "a").value_or("-"), read_file(dir.path / "b").value_or("-")};
        for (auto& e : fs::directory_iterator(dir.path))
            if (e.path().filename() != "a" && e.path().filename() != "b") out.push_back(e.path().filename().string());
        return out;
    }
    void reset() {
        for (auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
        dir.write("a", "aold");
        dir.write("b", "bold");
    }
    const std::vector<std::string> old_files{"aold", "bold"}, new_files{"anew", "bnew"};
    TempDir dir;
};

TEST_F(Group, ACommitKilledAtAnyStepAndThenItsSettleKilledAtAnyStepEndsWholeAfterTheNextSettle) {
    reset();
    // A first, undisturbed commit records the names of its steps, so the loop below covers every
    // step without a fixed list that would have to follow changes to the commit.
    const std::vector<std::string> steps = testsupport::steps_of([&] { group().commit(contents("new"), nullptr); });
    ASSERT_EQ(folder(), new_files);
    reset();
    // The first rename puts the record in place and is the commit point. A kill at a step comes
    // before that step takes effect, hence the "<=" below: if this index were 4, kills at steps 0
    // to 4 would give the old files and kills from step 5 on the new ones.
    const size_t record_renamed = size_t(std::find(steps.begin(), steps.end(), "rename") - steps.begin());
    for (size_t at = 0; at < steps.size(); ++at) {
        EXPECT_TRUE(testsupport::killed_at(at, [&] { group().commit(contents("new"), nullptr); }));
        // Settles killed part-way, each one step later, leave the folder to the next one.
        for (size_t settle_at = 0; testsupport::killed_at(settle_at, [&] { group().settle(); }); ++settle_at) {
        }
        // By now a settle has run to its end, so this one must find nothing that changes the
        // result: settling twice is the same as settling once.
        group().settle();
        EXPECT_EQ(folder(), at <= record_renamed ? old_files : new_files) << "step " << at << " (" << steps[at] << ")";
        reset();
    }
}

TEST_F(Group, SettleDiscardsWhatNoWholeRecordVouchesFor) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // written beside "a" and "b"
        FileGroup::Settled expect;
        std::vector<std::string> after;
    };
    // A real record, from a commit that stopped after its commit point.
    const std::string record = [&] {
        reset();
        const std::vector<std::string> steps = testsupport::steps_of([&] { group().commit(contents("new"), nullptr); });
        reset();
        // The last step removes the record.
        testsupport::failing_at(
            steps.size() - 1, [&] { EXPECT_EQ(group().commit(contents("new"), nullptr), FileGroup::Commit::Pending); });
        std::string text = *read_file(dir.path / "commit");
        reset();
        return text;
    }();
    // "c.new" stays: settle discards only waiting files that belong to the group, even when a
    // record names others.
    const std::vector<std::string> old_and_c = {"aold", "bold", "c.new"};
    // A record counts as a whole or not at all. If it names a stranger, leaves out "b" while
    // "b.new" waits, or gives four bytes for an "a.new" that holds only "ane", then no file is put
    // in place, not even one whose own entry is right. Only the last case, with record and both
    // files intact, rolls forward.
    const Case cases[] = {
        {"a clean folder", {}, FileGroup::Settled::Clean, old_files},
        {"new files without a record",
         {{"a.new", "anew"}, {"b.new.tmp.123", "b"}},
         FileGroup::Settled::Discarded,
         old_files},
        {"a record never put in place",
         {{"a.new", "anew"}, {"b.new", "bnew"}, {"commit.tmp", record}},
         FileGroup::Settled::Discarded,
         old_files},
        {"a damaged record",
         {{"a.new", "anew"}, {"b.new", "bnew"}, {"commit", "{\"a\": {\"size\""}},
         FileGroup::Settled::Discarded,
         old_files},
        {"a record naming a file outside the group",  // "c" holds what its entry says
         {{"c.new", "x"},
          {"commit", R"({"c": {"size": 1, "hash": "af63f54c86021707"}, "../a": {"size": 1, "hash": ""}})"}},
         FileGroup::Settled::Discarded,
         old_and_c},
        {"a record leaving out a file that waits",
         {{"a.new", "anew"}, {"b.new", "bnew"}, {"commit", R"({"a": {"size": 4, "hash": "96abc083b54c208a"}})"}},
         FileGroup::Settled::Discarded,
         old_files},
        {"a cut new file",
         {{"a.new", "ane"}, {"b.new", "bnew"}, {"commit", record}},
         FileGroup::Settled::Discarded,
         old_files},
        {"a whole commit",
         {{"a.new", "anew"}, {"b.new", "bnew"}, {"commit", record}},
         FileGroup::Settled::RolledForward,
         new_files},
    };
    for (const Case& c : cases) {
        reset();
        for (const auto& [name, text] : c.files) dir.write(name, text);
        EXPECT_EQ(group().settle(), c.expect) << c.what;
        EXPECT_EQ(folder(), c.after) << c.what;
    }
    reset();
    std::string why;
    // A name outside the group fails the commit before anything in the folder changes.
    EXPECT_EQ(group().commit({{"c", "x"}}, &why), FileGroup::Commit::Failed);  // no file of the group
    EXPECT_EQ(folder(), old_files);
}

TEST_F(Group, WhileACommitWaitsToBePutInPlaceItsFilesAreReadFromWhereTheyStand) {
    reset();
    const std::vector<fs::path> names = {dir.path / "a", dir.path / "b"};
    EXPECT_EQ(group().committed_paths(), names);
    // The commit point passed, "a" put in place, and "b" in the way of nothing but a failing rename.
    int renames = 0;
    // Returning false makes a step fail. Only renames are counted: the first places the record,
    // the second "a", and the third, for "b", fails. The count keeps rising, so the rename that
    // settle tries next fails as well and the group stays Pending.
    set_write_fault_hook([&](const std::string& stage) { return !(stage == "rename" && ++renames >= 3); });
    EXPECT_EQ(group().commit(contents("new"), nullptr), FileGroup::Commit::Pending);
    EXPECT_EQ(group().settle(), FileGroup::Settled::Pending);
    set_write_fault_hook(nullptr);
    // Until "b" can be renamed, a reader must take it from "b.new". The plain names would give the
    // new "a" together with the old "b", a mixture that was never committed.
    const std::vector<fs::path> waiting = {dir.path / "a", dir.path / "b.new"};
    EXPECT_EQ(group().committed_paths(), waiting);
    EXPECT_EQ(read_file(dir.path / "a"), "anew");
    EXPECT_EQ(read_file(dir.path / "b"), "bold");
    EXPECT_EQ(group().settle(), FileGroup::Settled::RolledForward);
    EXPECT_EQ(folder(), new_files);
    EXPECT_EQ(group().committed_paths(), names);
}

TEST_F(Group, AWorkerCommitsOffTheCallersThreadAndACommitThatWaitsItsTurnGivesWayToANewerOne) {
    reset();
    CommitWorker worker(group());
    std::mutex m;
    std::condition_variable cv;
    bool hold = true, started = false;
    // Runs on the worker's thread at each step of a commit. It reports that the commit has begun,
    // then blocks it until the test clears hold. Returning true lets the step go ahead.
    set_write_fault_hook([&](const std::string&) {
        std::unique_lock<std::mutex> lock(m);
        started = true;
        cv.notify_all();
        cv.wait(lock, [&] { return !hold; });
        return true;
    });
    worker.submit(contents("1"));
    {
        std::unique_lock<std::mutex> lock(m);
        // Without this wait the worker might not have taken up the first commit yet. The later
        // ones could then replace it too, and the number of outcomes would depend on timing.
        cv.wait(lock, [&] { return started; });  // the first commit is under way
    }
    EXPECT_TRUE(worker.busy());
    EXPECT_TRUE(worker.take_outcomes().empty());  // never waits for the commit under way
    worker.submit(contents("2"));
    worker.submit(contents("3"));  // the second has not started: the third takes its place
    {
        // The flag changes under the mutex that the hook's wait uses. Otherwise the change could
        // fall between the hook's test of hold and its going to sleep, and the wake-up would be
        // lost.
        std::lock_guard<std::mutex> lock(m);
        hold = false;
    }
    cv.notify_all();
    worker.wait();
    set_write_fault_hook(nullptr);
    EXPECT_FALSE(worker.busy());
    const std::vector<CommitWorker::Outcome> outcomes = worker.take_outcomes();
    // Three submissions give two outcomes, for "1" and "3". The replaced "2" never ran and reports
    // nothing.
    ASSERT_EQ(outcomes.size(), 2u);
    for (const CommitWorker::Outcome& o : outcomes) EXPECT_EQ(o.commit, FileGroup::Commit::Done) << o.error;
    EXPECT_EQ(folder(), (std::vector<std::string>{"a3", "b3"}));

    // A failure comes back as the outcome, with its reason.
    set_write_fault_hook([](const std::string& stage) { return stage != "sync"; });
    worker.submit(contents("4"));
    worker.wait();
    set_write_fault_hook(nullptr);
    const std::vector<CommitWorker::Outcome> failed = worker.take_outcomes();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].commit, FileGroup::Commit::Failed);
    EXPECT_NE(failed[0].error.find("cannot sync"), std::string::npos) << failed[0].error;
    // The failed sync comes before the commit point, so the files of the last good commit stand
    // and nothing is left beside them.
    EXPECT_EQ(folder(), (std::vector<std::string>{"a3", "b3"}));
}

TEST(AssetPathsTest, ResolveOnlyInsideTheRoots) {
    TempDir dir;
    dir.write("res/Assets/a.png", "x");
    dir.write("gen/Assets/b.png", "x");
    dir.write("secret.txt", "x");
    AssetPaths paths({dir.path / "res", dir.path / "gen"});
    EXPECT_TRUE(paths.resolve("Assets/a.png"));
    EXPECT_TRUE(paths.resolve("Assets/b.png"));
    // Some of these would reach an existing file if the path were normalised: "Assets//a.png" and
    // "./Assets/a.png" both lead to a.png. They are refused all the same, so an asset has one
    // accepted spelling.
    for (const char* bad : {"../secret.txt", "Assets/../../secret.txt", "/etc/passwd", "Assets//a.png", "Assets\\a.png",
                            "", "Assets/missing.png", "./Assets/a.png"})
        EXPECT_FALSE(paths.resolve(bad)) << bad;
    // The name is well formed and lies inside a root, but the link leads out of it. The check must
    // therefore look at where the path really ends and not only at its text.
    fs::create_symlink(dir.path / "secret.txt", dir.path / "res/Assets/link.png");
    EXPECT_FALSE(paths.resolve("Assets/link.png"));
}

TEST(DataDir, OverrideThenEnvironmentThenXdg) {
    const UserDataFolder folder{.name = "a-game", .env = "A_GAME_DATA_DIR"};
    EXPECT_EQ(user_data_dir(std::string("/tmp/x"), folder), fs::path("/tmp/x"));
    setenv("A_GAME_DATA_DIR", "/tmp/env", 1);
    EXPECT_EQ(user_data_dir(std::nullopt, folder), fs::path("/tmp/env"));
    // The game's own variable comes before XDG_DATA_HOME, so it has to go before the last source
    // can be seen. The override and the game's variable name the folder itself, while the XDG
    // folder is shared by programs and gets the game's name appended.
    unsetenv("A_GAME_DATA_DIR");
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(user_data_dir(std::nullopt, folder), fs::path("/tmp/xdg/a-game"));
}

TEST(Pictures, ASizeReadFromTheHeaderIsThePicturesAndAnythingElseHasNone) {
    TempDir dir;
    // Width and height differ, so a reader that swapped them would be caught.
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, 37, 12, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(made, (dir.path / "a.png").c_str()), 0);
    SDL_FreeSurface(made);
    dir.write("text.png", "not a picture at all, though long enough to hold a header");
    // Only the first four bytes of the PNG signature: the file begins correctly but ends before
    // any size could be read.
    dir.write("short.png", "\x89PNG");
    Assets assets(AssetPaths({dir.path}));
    EXPECT_EQ(assets.image_size("a.png"), Vec2(37, 12));
    SurfacePtr decoded = assets.decode("a.png");
    ASSERT_TRUE(decoded);
    // Decoding the whole picture gives an independent answer to compare with the size taken from
    // the header.
    EXPECT_EQ(Vec2(decoded->w, decoded->h), Vec2(37, 12));
    for (const char* none : {"text.png", "short.png", "missing.png", "../a.png"})
        EXPECT_EQ(assets.image_size(none), Vec2()) << none;
}

class Loader : public ::testing::Test {
protected:
    // Loads a scene that must fail and returns the reason. The loader is new on each call, so a
    // scene file rewritten between two calls is not judged by anything an earlier loader may have
    // kept.
    std::string load_error(const std::string& scene) {
        SceneLoader loader(dir.path, ClassRegistry::instance());
        std::string err;
        EXPECT_EQ(loader.load(scene, &err), nullptr);
        return err;
    }
    TempDir dir;
};

TEST_F(Loader, BuildsNodesPropsGroupsConnectionsAndAnimations) {
    dir.write("Parts/Button.scene.json",
              R"({"name": "Ok", "type": "Button", "props": {"text": "OK", "size": [100, 40]}, "children": [
                    {"name": "Inner", "type": "Label", "props": {"text": "inner"}}]})");
    // The instance takes the part's root and renames it from "Ok" to "Go". Its props replace
    // single values: text becomes "Go" while the size of 100 by 40 still comes from the part.
    // "nodes" reaches the children by path, here "Inner".
    dir.write("Main.scene.json", R"({"name": "Main", "type": "Node2D", "groups": ["persistent"], "children": [
        {"instance": "Parts/Button", "name": "Go", "props": {"text": "Go"}, "nodes": {"Inner": {"props": {"text": "changed"}}}},
        {"name": "Player", "type": "AnimationPlayer", "animations": {
           "fade": {"length": 1, "tracks": [{"path": "Go", "property": "modulate", "keys": [[0, "ffffffff"], [1, "00ffffff"]]}]}}}]})");
    SceneLoader loader(dir.path, ClassRegistry::instance());
    std::string err;
    std::unique_ptr<Node> root = loader.load("Main", &err);
    ASSERT_TRUE(root) << err;
    EXPECT_TRUE(root->is_in_group("persistent"));
    auto* go = root->get_node_as<Button>("Go");
    ASSERT_TRUE(go);
    EXPECT_EQ(go->text, "Go");
    EXPECT_EQ(go->size, Vec2(100, 40));
    EXPECT_EQ(root->get_node_as<Label>("Go/Inner")->text, "changed");
    auto* player = root->get_node_as<AnimationPlayer>("Player");
    ASSERT_TRUE(player->has_animation("fade"));
    // The key is written as a string in the file. It has become a colour because the track's
    // property, modulate, is one, so the loader converts keys to the type of the property they
    // drive.
    EXPECT_EQ(player->animations["fade"].tracks[0].keys[1].second.kind(), Kind::Color);
}

TEST_F(Loader, EachLoadOfASceneBuildsATreeOfItsOwn) {
    dir.write("Parts/Button.scene.json", R"({"name": "Ok", "type": "Button", "props": {"text": "OK"}})");
    dir.write("Main.scene.json", R"({"name": "Main", "type": "Node2D", "groups": ["persistent"], "children": [
        {"instance": "Parts/Button", "name": "Go", "props": {"text": "Go"}},
        {"name": "Player", "type": "AnimationPlayer", "animations": {
           "fade": {"length": 1, "tracks": [{"path": "Go", "property": "modulate", "keys": [[0, "ffffffff"], [1, "00ffffff"]]}]}}}]})");
    SceneLoader loader(dir.path, ClassRegistry::instance());
    std::string err;
    std::unique_ptr<Node> first = loader.load("Main", &err);
    ASSERT_TRUE(first) << err;
    first->get_node_as<Button>("Go")->text = "changed";
    first->add_to_group("other");
    // The same loader loads the scene again after the first tree was changed. The new text and the
    // added group must not show up in the second tree, whether or not the loader reuses what it
    // parsed.
    std::unique_ptr<Node> second = loader.load("Main", &err);
    ASSERT_TRUE(second) << err;
    EXPECT_EQ(second->get_node_as<Button>("Go")->text, "Go");
    EXPECT_EQ(second->groups(), (std::vector<std::string>{"persistent"}));
    EXPECT_EQ(second->origin, first->origin);
    auto* player = second->get_node_as<AnimationPlayer>("Player");
    player->play("fade");
    // One second is the full length of "fade", so the last key applies and "00ffffff" gives alpha
    // 0. The first tree's button keeps alpha 1, which shows that the track drives the node in its
    // own tree.
    player->advance(1);
    EXPECT_EQ(second->get_node_as<Button>("Go")->modulate.a, 0);
    EXPECT_EQ(first->get_node_as<Button>("Go")->modulate.a, 1);
}

TEST_F(Loader, AnOverrideReachesIntoASceneThatIsItselfAnInstance) {
    dir.write("Parts/Button.scene.json", R"({"name": "Ok", "type": "Button", "children": [
                    {"name": "Inner", "type": "Label", "props": {"text": "inner"}}]})");
    dir.write("Parts/Quiet.scene.json",
              R"({"instance": "Parts/Button", "nodes": {"Inner": {"props": {"text": "quiet", "visible": false}}}})");
    // Overrides apply from the inside out: the label's text goes from "inner" to "quiet" to
    // "deep". Each layer touches only the props it names, so visible keeps the false that Quiet
    // set.
    dir.write("Main.scene.json", R"({"name": "Main", "type": "Node2D", "children": [
        {"instance": "Parts/Quiet", "name": "Deep", "nodes": {"Inner": {"props": {"text": "deep"}}}}]})");
    SceneLoader loader(dir.path, ClassRegistry::instance());
    std::string err;
    std::unique_ptr<Node> root = loader.load("Main", &err);
    ASSERT_TRUE(root) << err;
    auto* inner = root->get_node_as<Label>("Deep/Inner");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->text, "deep");  // the outer override wins ...
    EXPECT_FALSE(inner->visible);    // ... and the inner one's other settings stay
    dir.write("Main.scene.json", R"({"name": "Main", "type": "Node2D", "children": [
        {"instance": "Parts/Quiet", "name": "Deep", "nodes": {"Nope": {"props": {"text": "deep"}}}}]})");
    EXPECT_NE(load_error("Main").find("override of \"Nope\""), std::string::npos);
}

TEST_F(Loader, EveryFaultNamesTheFileAndTheNode) {
    struct Case {
        const char* text;
        const char* expect;
    };
    // Each text has one fault, beside the fragment its message must contain. Where a child has no
    // usable name, such as "..", "." or one with a zero character inside, the message names the
    // parent R instead. The text is saved as Bad.scene.json, so the one that instances "Bad"
    // contains itself and forms a cycle.
    const Case cases[] = {
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Nope"}]})", "node R/X: unknown kind"},
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Node", "class": "Nope"}]})",
         "node R/X: unknown class"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "X", "type": "Label", "props": {"colour": 1}}]})",
         "node R/X: unknown property \"colour\""},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "X", "type": "Label", "props": {"text": 5}}]})",
         "node R/X: bad value for \"text\""},
        {R"({"name": "R", "type": "Node2D", "connections": [{"signal": "pressed", "from": ".", "method": "_on_x"}]})",
         "node R: class Node2D has no handler \"_on_x\""},
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Node"}, {"name": "X", "type": "Node"}]})",
         "two children named"},
        {R"({"name": "R", "type": "Node", "children": [{"instance": "Missing"}]})", "instanced scene \"Missing\""},
        {R"({"name": "R", "type": "Node", "children": [{"instance": "Bad"}]})", "instancing \"Bad\" makes a cycle"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "P", "type": "AnimationPlayer", "animations": {
              "a": {"tracks": [{"path": "Nope", "property": "visible", "keys": [[0, true]]}]}}}]})",
         "track Nope:visible: no such node"},
        {R"({"name": "R", "type": "Node", "colour": 1})", "unknown key \"colour\""},
        {R"({"name": "R", "type": "Node", "children": [{"name": "..", "type": "Node"}]})",
         "node R: a node needs a name"},
        {R"({"name": "R", "type": "Node", "children": [{"name": ".", "type": "Node"}]})",
         "node R: a node needs a name"},
        {R"({"name": "R", "type": "Node", "children": [{"name": "a\u0000b", "type": "Node"}]})",
         "node R: a node needs a name"},
        {R"({"name": "R", "type": "Node", "children": [{"instance": "Part", "name": ".."}]})",
         "node R: a node needs a name"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "P", "type": "AnimationPlayer", "animations": {
              "a": {"tracks": [{"path": ".", "property": "visible", "interp": "cubic", "keys": [[0, true]]}]}}}]})",
         "node R/P: animation \"a\": bad interp cubic"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "P", "type": "AnimationPlayer", "animations": {
              "a": {"tracks": [{"path": ".", "property": "visible", "interp": 1, "keys": [[0, true]]}]}}}]})",
         "node R/P: animation \"a\": bad interp 1"},
        {R"({"name": "R", "type": "Node2D", "children": [{"name": "P", "type": "AnimationPlayer", "animations": {
              "a": {"tracks": [{"path": ".", "property": "visible", "interpolation": "cubic", "keys": [[0, true]]}]}}}]})",
         "node R/P: animation \"a\": unknown track key \"interpolation\""},
        {R"({"name": "R", "type": "Node", "children": [{"name": "X", "type": "Node", "nodes": {"Y": {}}}]})",
         "node R/X: \"nodes\" belong on an instance"},
    };
    // The case that instances "Part" under the name ".." needs this scene to exist. Otherwise the
    // load could fail over the missing part and not over the name.
    dir.write("Part.scene.json", R"({"name": "Part", "type": "Node"})");
    for (const Case& c : cases) {
        dir.write("Bad.scene.json", c.text);
        std::string err = load_error("Bad");
        EXPECT_NE(err.find("Bad.scene.json"), std::string::npos) << err;
        EXPECT_NE(err.find(c.expect), std::string::npos) << "wanted \"" << c.expect << "\" in: " << err;
    }
    dir.write("Broken.scene.json", "{\"name\": ");
    EXPECT_NE(load_error("Broken").find("Broken.scene.json"), std::string::npos);
    // A scene name that climbs out of the folder is refused as a name, a different message from
    // the one for a scene that cannot be found.
    EXPECT_NE(load_error("../outside").find("not a scene name"), std::string::npos);
}

}  // namespace
