#pragma once

#include "editor/generation/GenerationHost.h"

#include <optional>
#include <string>
#include <vector>

namespace joyvane {

// A host without windows: it keeps the reports for its owner to show and
// ignores everything else.
class HeadlessHost final : public GenerationHost {
public:
    struct Report {
        std::optional<std::string> objectName; // none for the stage
        std::string message;
        std::string reason;
        bool operator==(const Report&) const = default;
    };

    void ReportObjectError(std::string_view objectName, std::string_view message,
                           std::string_view reason) override {
        m_reports.push_back({std::string(objectName), std::string(message), std::string(reason)});
    }
    void ReportStageError(std::string_view message, std::string_view reason) override {
        m_reports.push_back({std::nullopt, std::string(message), std::string(reason)});
    }
    void ObjectInserted(int) override {}
    void MovieWritten(const std::filesystem::path&, MovieBytes) override {}
    void Trace(std::string_view) override {}

    const std::vector<Report>& Reports() const { return m_reports; }

private:
    std::vector<Report> m_reports;
};

} // namespace joyvane
