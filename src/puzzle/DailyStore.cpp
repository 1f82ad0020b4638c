// The days of the daily puzzle solved, as the store keeps them.
#include "puzzle/DailyStore.h"

#include <string>
#include <vector>

#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/RunState.h"
#include "engine/Store.h"
#include "puzzle/Board.h"
#include "puzzle/PuzzleRun.h"
#include "storage/StoredSettings.h"

namespace pivora {

DailyRecord DailyStore::read() {
  const std::string text = Store::current().getString(StoredSettings::DAILY_RECORD, "");
  std::vector<std::string> problems;
  DailyRecord record = DailyRecord::decode(text, &problems);
  // The same damage is named once a run, however often the screens read the record; the next
  // solve writes the part that was kept.
  std::string& reported = RunState::current().part<PuzzleRun>().dailyDamageReported;
  if (!problems.empty() && text != reported) {
    reported = text;
    std::string line = "The daily record is damaged; kept " + std::to_string(record.daysSolved()) +
                       " days solved: " + problems[0];
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    Log::error(line);
  }
  return record;
}

void DailyStore::write(const DailyRecord& record) {
  Store::current().setString(StoredSettings::DAILY_RECORD, record.encode());
}

DailyFigures DailyStore::figures() { return read().figures(Calendar::today()); }

DailyRecord::Added DailyStore::recordSolve(const LevelState& solved, int32_t openedOn) {
  const auto date = Calendar::parse(solved.date);
  if (!date) return DailyRecord::Added::TooOld;
  const int32_t day = Calendar::dayNumber(*date);
  // The solver's solve earns no stars, as on every level.
  const int32_t stars = solved.solverRan ? 0 : Board::starsFor(solved.par, solved.moves);
  DailyRecord record = read();
  const DailyRecord::Added added = record.add(
      {day, solved.moves, stars, solved.solverRan || solved.hintsUsed > 0, day == openedOn});
  if (added == DailyRecord::Added::Recorded) write(record);
  if (added == DailyRecord::Added::TooOld)
    Log::info("The daily of " + solved.date + " is older than every day the record keeps");
  return added;
}

}  // namespace pivora
