/*
 * Brings the findings of runs checked on several threads into report order. A run fills the list
 * start gives it, pass_on sends that through the ReportOrder and frees the list, and finish comes
 * after the last run. ReportOrder has no lock, so runs must be passed on one at a time.
 */
#include "cli/report_order.h"

ReportOrder::ReportOrder(const FindingSink& sink, const CheckFindings& names)
    : sink_(sink), persons_(names.header_file, names.person_file) {}

void ReportOrder::pass_on(const CheckFindings& found) {
  for (const Finding& finding : found.list) sink_(finding);
  for (const Finding& finding : found.persons) {
    persons_.persons.add(finding.file, finding.record, finding.severity, finding.text);
  }
}

void ReportOrder::finish() {
  persons_.persons.sort_by_record();
  for (const Finding& finding : persons_.persons) sink_(finding);
}

RunFindings::RunFindings(std::size_t runs, const CheckFindings& names)
    : names_(names), of_run_(runs) {}

CheckFindings& RunFindings::start(std::size_t run) {
  const std::lock_guard lock(mutex_);
  // Guards the free lists, which other threads take from and give back to.
  if (free_.empty()) {
    free_.push_back(std::make_unique<CheckFindings>(names_.header_file, names_.person_file));
  }
  of_run_[run] = std::move(free_.back());
  free_.pop_back();
  return *of_run_[run];
}

void RunFindings::pass_on(std::size_t run, ReportOrder& order) {
  // Done outside the lock, so that sending findings on does not hold up threads starting other
  // runs.
  order.pass_on(*of_run_[run]);
  of_run_[run]->list.clear();
  of_run_[run]->persons.clear();
  const std::lock_guard lock(mutex_);
  free_.push_back(std::move(of_run_[run]));
}
