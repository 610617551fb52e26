#pragma once
// Benchmark main support: runs the registered benchmarks, then prints each measured case as a
// ratio against the baseline measured in the same run, so figures do not depend on the machine.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vk::bench {

// Remembers the mean time per iteration of every benchmark run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With cpuTime the figures are CPU time (user and system) instead of wall-clock time.
    explicit RatioReporter(bool cpuTime = false) : cpuTime_(cpuTime) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0 && run.run_type == Run::RT_Iteration)
            {
                const double total = cpuTime_ ? run.cpu_accumulated_time : run.real_accumulated_time;
                const double seconds = total / static_cast<double>(run.iterations);
                // Of repeated runs (--benchmark_repetitions) the fastest is kept.
                Keep(run.run_name.function_name, seconds);
                // Benchmarks with arguments are also kept as "name/argument".
                if (!run.run_name.args.empty()) Keep(run.run_name.function_name + "/" + run.run_name.args, seconds);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    [[nodiscard]] double Seconds(const std::string& name) const {
        auto it = seconds_.find(name);
        return it == seconds_.end() ? 0.0 : it->second;
    }

    // Prints measured/baseline and whether it is within the limit; returns the ratio.
    double PrintRatio(const std::string& label, const std::string& measured, const std::string& baseline,
                      double limit) const {
        double b = Seconds(baseline);
        double m = Seconds(measured);
        if (b <= 0 || m <= 0) {
            std::printf("%-44s      not measured in this run\n", label.c_str());
            return 0.0;
        }
        double ratio = m / b;
        std::printf("%-44s %8.2f  (limit %.2f: %s)\n", label.c_str(), ratio, limit,
                    ratio <= limit ? "met" : "NOT MET");
        return ratio;
    }

private:
    void Keep(const std::string& name, double seconds) {
        auto it = seconds_.find(name);
        if (it == seconds_.end() || seconds < it->second) seconds_[name] = seconds;
    }

    bool cpuTime_ = false;
    std::map<std::string, double> seconds_;
};

}  // namespace vk::bench
