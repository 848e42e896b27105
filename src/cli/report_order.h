#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "cli/check_findings.h"
#include "cli/database_check.h"

// Findings handed on in the order of the report as they are found: those
// of the header file (and of the files a change left) at once, those of
// the person file kept until every page has been read and then handed on
// in record order.
class ReportOrder {
 public:
  ReportOrder(const FindingSink& sink, const CheckFindings& names);

  void pass_on(const CheckFindings& found);
  // Where the person file's findings are kept until `finish`.
  CheckFindings& persons() { return persons_; }
  void finish();

 private:
  const FindingSink& sink_;
  CheckFindings persons_;
};

// The findings of the runs of pages, each in a list of its own until it is
// handed on, when the list is cleared for another run: the room their
// texts take is found once. Runs start and are handed on from any thread.
class RunFindings {
 public:
  RunFindings(std::size_t runs, const CheckFindings& names);

  // The list of a run about to be checked.
  CheckFindings& start(std::size_t run);
  // Hands on the run's findings, once every run before it is handed on.
  void pass_on(std::size_t run, ReportOrder& order);

 private:
  const CheckFindings& names_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<CheckFindings>> of_run_;
  std::vector<std::unique_ptr<CheckFindings>> free_;
};
