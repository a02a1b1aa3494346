/*
 * Loads the attack and defence tactics into a GameData, exactly one per value of each type
 * enumeration. ReadAttackTactic and ReadDefendTactic start from a default-built tactic, require
 * its name and type, and overwrite the other members only where the file has them. LoadTacticTable
 * finishes and checks the attack table before it turns to the defence table. Results go straight
 * into `into`, so a failure can leave it partly filled.
 */
#include "game/data/files/JsonNode.h"
#include "game/data/files/TableChecks.h"
#include "game/data/files/TableLoaders.h"

namespace datafile {
namespace {

// These upper limits are inclusive, and the lower limit that goes with them is 0.
constexpr float MaxRatio = 3.0f;
constexpr float MaxSeconds = 10.0f;
constexpr float MaxPassRange = 60.0f;

// Members left out keep the tactic's own defaults.
template <typename Tactic, typename Setter>
void Optional(const JsonNode& entry, const char* key, Tactic& tactic, Setter set, float min, float max) {
    // Has must come first, since operator[] throws for an absent member. A member that is present
    // but null still fails as not being a number.
    if (entry.Has(key)) (tactic.*set)(entry[key].FloatInRange(min, max));
}

Range ReadRange(const JsonNode& node) {
    // Exactly two numbers are required, so a longer or shorter list fails before either end is
    // read.
    const auto ends = node.Items(2);
    const Range range(ends[0].FloatInRange(0.0f, MaxPassRange), ends[1].FloatInRange(0.0f, MaxPassRange));
    // Equal ends are allowed: [5, 20] and [10, 10] pass, [20, 5] fails.
    if (range.Min > range.Max) node.Fail("the first number must not be larger than the second");
    return range;
}

std::shared_ptr<AttackTactic> ReadAttackTactic(const JsonNode& entry) {
    // A new member needs both an entry in this list and a read below. Without the entry, files
    // that use it are refused; without the read, its value is silently ignored.
    entry.AllowOnly({"name", "attackType", "forwardRunProbability", "longBallProbability", "pushAheadRatio",
                     "pushForwardFrequency", "transistIntoAttackSpeed", "shortPassRange", "supportInOpenPlay",
                     "longShotProbability", "openSpacePassWeight"});
    auto tactic = std::make_shared<AttackTactic>();
    tactic->SetName(entry["name"].NonEmptyString());
    tactic->SetAttackType(entry["attackType"].Enum<AttackTypeEnum>());
    Optional(entry, "forwardRunProbability", *tactic, &AttackTactic::SetForwardRunProbability, 0.0f, 1.0f);
    Optional(entry, "longBallProbability", *tactic, &AttackTactic::SetLongBallProbability, 0.0f, 1.0f);
    Optional(entry, "pushAheadRatio", *tactic, &AttackTactic::SetPushAheadRatio, 0.0f, MaxRatio);
    Optional(entry, "pushForwardFrequency", *tactic, &AttackTactic::SetPushForwardFrequency, 0.0f, 1.0f);
    Optional(entry, "transistIntoAttackSpeed", *tactic, &AttackTactic::SetTransistIntoAttackSpeed, 0.0f, MaxSeconds);
    // Read outside Optional because the value is a pair of numbers, while Optional handles single
    // floats.
    if (entry.Has("shortPassRange")) tactic->SetShortPassRange(ReadRange(entry["shortPassRange"]));
    Optional(entry, "openSpacePassWeight", *tactic, &AttackTactic::SetOpenSpacePassWeight, 0.0f, MaxRatio);
    Optional(entry, "longShotProbability", *tactic, &AttackTactic::SetLongShotProbability, 0.0f, 1.0f);
    if (entry.Has("supportInOpenPlay")) tactic->SetSupportInOpenPlay(entry["supportInOpenPlay"].Bool());
    return tactic;
}

std::shared_ptr<DefendTactic> ReadDefendTactic(const JsonNode& entry) {
    // As with attack tactics, this list and the reads below have to change together.
    entry.AllowOnly({"name", "defendType", "pushBackRatio", "tightPressFrequency", "transistIntoDefendSpeed",
                     "markInOpenPlay", "keeperDivesAndParries", "looseTackleShare"});
    auto tactic = std::make_shared<DefendTactic>();
    tactic->SetName(entry["name"].NonEmptyString());
    tactic->SetDefendType(entry["defendType"].Enum<DefenceTypeEnum>());
    Optional(entry, "pushBackRatio", *tactic, &DefendTactic::SetPushBackRatio, 0.0f, MaxRatio);
    Optional(entry, "tightPressFrequency", *tactic, &DefendTactic::SetTightPressFrequency, 0.0f, 1.0f);
    Optional(entry, "transistIntoDefendSpeed", *tactic, &DefendTactic::SetTransistIntoDefendSpeed, 0.0f, MaxSeconds);
    Optional(entry, "looseTackleShare", *tactic, &DefendTactic::SetLooseTackleShare, 0.0f, 1.0f);
    if (entry.Has("markInOpenPlay")) tactic->SetMarkInOpenPlay(entry["markInOpenPlay"].Bool());
    if (entry.Has("keeperDivesAndParries"))
        tactic->SetKeeperDivesAndParries(entry["keeperDivesAndParries"].Bool());
    return tactic;
}

} // namespace

void LoadTacticTable(const std::filesystem::path& path, const std::string& label, GameData& into) {
    const nlohmann::json document = ParseDataFile(path, label);
    const JsonNode root(document, label);
    root.AllowOnly({"attackTactics", "defendTactics"});

    const JsonNode attackTable = root["attackTactics"];
    const auto attackEntries = attackTable.Items();
    std::vector<AttackTypeEnum> attackTypes;
    // Emptied first so that loading into a GameData already in use replaces the old tactics.
    // Otherwise the list would grow while attackTypes covers only the new entries.
    into.attackTactics.clear();
    for (const JsonNode& entry : attackEntries) {
        into.attackTactics.push_back(ReadAttackTactic(entry));
        // The type is taken back from the stored tactic, which keeps attackTypes[i] in step with
        // attackEntries[i] for the check below.
        attackTypes.push_back(into.attackTactics.back()->AttackType());
    }
    // Runs before the defence list is cleared, so a faulty attack table leaves the defence tactics
    // in `into` as they were.
    RequireOnePerValue(attackTable, attackEntries, attackTypes, "attackType");

    const JsonNode defendTable = root["defendTactics"];
    const auto defendEntries = defendTable.Items();
    std::vector<DefenceTypeEnum> defendTypes;
    into.defendTactics.clear();
    for (const JsonNode& entry : defendEntries) {
        into.defendTactics.push_back(ReadDefendTactic(entry));
        defendTypes.push_back(into.defendTactics.back()->DefendType());
    }
    // An empty list fails here too, with the first enumeration value reported as having no entry.
    RequireOnePerValue(defendTable, defendEntries, defendTypes, "defendType");
}

} // namespace datafile
