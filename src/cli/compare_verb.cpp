/*
 * Opens the two databases, streams each difference to standard output as the comparison finds it,
 * and turns the summary's count into the exit code.
 */
#include "cli/compare_verb.h"

#include "compare/compare_report.h"
#include "compare/transcription_compare.h"
#include "exit/exit_status.h"

int run_compare(const CommandLine& line, VerbContext& context) {
  ExportDatabase a, b;
  // Both operands are read without a test, so the verb's least_operands must be at least 2.
  for (auto [db, directory] : {std::pair{&a, &line.operands[0]}, {&b, &line.operands[1]}}) {
    std::error_code error;
    if (!open_export_database(*directory, *db, error)) {
      context.err << "rolvane compare: " << *directory
                  << ": cannot open the database: " << error.message() << '\n';
      return kExitNoInput;
    }
  }
  const bool tsv = line.has("tsv");
  if (tsv) write_tsv_heading(context.out);
  const CompareSummary summary = compare_transcriptions(a, b, [&](const Difference& d) {
    if (tsv) {
      write_tsv_line(context.out, d);
    } else {
      write_difference_line(context.out, d);
    }
  });
  // The differences are for scripts where they are tab-separated; the
  // summary is for the person running them.
  write_summary(tsv ? context.err : context.out, summary);
  // Flushing brings out a failed write before the exit code is chosen; that failure outranks the
  // result of the comparison.
  if (!context.out.flush()) {
    context.err << "rolvane compare: cannot write the differences to standard output\n";
    return kExitIoError;
  }
  return summary.differences == 0 ? kExitOk : kExitFailure;
}
