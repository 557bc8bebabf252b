#pragma once
// The bars of the evaluation results: the ability test's maintenance
// (after the question on the year of the results), audit and object list,
// the exceptional review's maintenance, audit and ballot, the committee
// vote's maintenance, audit and ballot, the comprehensive tables, the list
// of passed applicants and the results overview. Their rights
// and help topics are the menu table's.
#include <QString>

#include "ui/action_registry.h"
#include "evaluation/zc_file_hand_over.h"
#include "ui/context.h"

namespace lanshan::evaluation {

void registerBars(ui::ActionRegistry& actions, const ui::BarHost& host);

// The question of the bar "水平能力测试结果维护", for the year given.
QString yearQuestion(const QString& year);

// The bars themselves: a mode word neither dialog knows opens nothing.
void openDbCombo(ui::Context& ctx, const char* mode, QWidget* parent);
void openPgpyCombo(ui::Context& ctx, const char* mode, QWidget* parent);
void openPsCombo(ui::Context& ctx, const char* mode, QWidget* parent);
// ZHB_COMBO, its mode word compared whole; in "ZC_FILE" the passed junior
// applicants go to `receiver` (the documents' TOPRN).
void openZhbCombo(ui::Context& ctx, const char* mode, QWidget* parent,
                  ZcFileReceiver receiver = {});
void openYlbCombo(ui::Context& ctx, QWidget* parent);
// 评审 → "水平能力测试结果维护": the year question, then DB_COMBO "INPUT".
void maintainTestResultsBar(ui::Context& ctx, QWidget* parent);

}  // namespace lanshan::evaluation
