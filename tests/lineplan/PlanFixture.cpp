/*
 * Builds plans for the tests from CSV text and wraps each in a model, its view filter and two
 * model testers. PlanOf hands the text to CsvReader in pieces through a callback that keeps its
 * own offset into the string, then reads the plan with ReadPlan. PlanFixture loads the plan into
 * the model before the filter gets it as its source, and attaches the testers last.
 */
#include "tests/lineplan/PlanFixture.h"

PlanContents PlanOf(const std::string& text, long long maxJoints) {
    std::size_t at = 0;
    CsvReader reader([&](std::span<char> buffer) {
        // Copies what fits from the offset on; a 10-byte text read through a 4-byte buffer gives
        // 4, 4, 2, then 0 once the text is spent.
        const std::size_t count = std::min(buffer.size(), text.size() - at);
        std::copy_n(text.data() + at, count, buffer.data());
        at += count;
        return count;
    });
    return ReadPlan(reader, [](long long) { return true; }, maxJoints);
}

PlanFixture::PlanFixture(const std::string& text) {
    PlanContents plan = PlanOf(text);
    model.Reset(std::move(plan.rows), plan.used, kComma);
    filter.setSourceModel(&model);
    // The testers are made after Reset and setSourceModel, so they watch only the changes the
    // tests make afterwards.
    modelTester = std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    filterTester = std::make_unique<QAbstractItemModelTester>(&filter, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

QString PlanFixture::Cell(int row, InputColumn column) const { return model.Text(row, PlanColumnOf(column)); }
QString PlanFixture::Cell(int row, OutputColumn column) const { return model.Text(row, PlanColumnOf(column)); }

QStringList PlanFixture::ShownJoints() const {
    QStringList joints;
    for (int r = 0; r < filter.rowCount(); ++r) joints << filter.index(r, PlanColumnOf(InputColumn::Joint)).data().toString();
    return joints;
}

QStringList PlanFixture::Joints() const {
    QStringList joints;
    for (int r = 0; r < model.rowCount(); ++r) joints << Cell(r, InputColumn::Joint);
    return joints;
}
