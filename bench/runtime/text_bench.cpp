// Number text and JSON reading beside plain references; the figures end with ratios
// (ours / reference per item: below 1 is faster than the reference).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "runtime/text/json.h"
#include "runtime/text/number_text.h"

namespace {

// Game-like numbers: whole counters, tenths, timers and arbitrary doubles.
const std::vector<double>& sample_numbers()
{
    static const std::vector<double> numbers = [] {
        std::mt19937_64 rng(7);
        std::vector<double> v;
        for (int i = 0; i < 4096; ++i) {
            switch (i % 4) {
            case 0: v.push_back(double(rng() % 100000)); break;
            case 1: v.push_back(double(rng() % 1000) / 10.0); break;
            case 2: v.push_back(std::uniform_real_distribution<double>(0, 640)(rng)); break;
            default: {
                uint64_t bits = rng() & 0x7FEFFFFFFFFFFFFFull;
                double d;
                std::memcpy(&d, &bits, sizeof d);
                v.push_back(d);
            }
            }
        }
        return v;
    }();
    return numbers;
}

const std::vector<std::string>& sample_texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (double d : sample_numbers()) {
            char buf[64];
            t.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
        }
        return t;
    }();
    return texts;
}

void BM_number_to_string(benchmark::State& state)
{
    RuntimeString out;
    for (auto _ : state) {
        for (double d : sample_numbers()) {
            number_to_string(out, d);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(sample_numbers().size()));
}
BENCHMARK(BM_number_to_string);

void BM_std_to_chars(benchmark::State& state)
{
    char buf[64];
    for (auto _ : state) {
        for (double d : sample_numbers()) {
            benchmark::DoNotOptimize(std::to_chars(buf, buf + sizeof buf, d).ptr);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(sample_numbers().size()));
}
BENCHMARK(BM_std_to_chars);

void BM_parse_number(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& s : sample_texts()) {
            benchmark::DoNotOptimize(parse_number(s.data(), s.data() + s.size()));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(sample_texts().size()));
}
BENCHMARK(BM_parse_number);

void BM_std_from_chars(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& s : sample_texts()) {
            double d;
            std::from_chars(s.data(), s.data() + s.size(), d);
            benchmark::DoNotOptimize(d);
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(sample_texts().size()));
}
BENCHMARK(BM_std_from_chars);

// A saved dictionary of n entries, numbers and texts.
std::string dictionary_json(int n)
{
    RuntimeString out("{\"c2dictionary\":true,\"data\":{");
    RuntimeString key;
    RuntimeString num;
    for (int i = 0; i < n; ++i) {
        if (i != 0) {
            out.push_back(',');
        }
        key.assign_cstr("level ");
        int_to_string(num, i);
        key.append(num);
        json_write_string(key, out);
        out.push_back(':');
        if (i % 2 == 0) {
            number_to_string(num, sample_numbers()[size_t(i) % sample_numbers().size()]);
            out.append(num);
        } else {
            json_write_string(RuntimeString("a \"quoted\" text\twith escapes"), out);
        }
    }
    out.append_cstr("}}");
    return std::string(out.view());
}

void BM_json_parse(benchmark::State& state)
{
    const std::string text = dictionary_json(int(state.range(0)));
    for (auto _ : state) {
        JsonValue* v = json_parse(text.data(), text.size());
        benchmark::DoNotOptimize(v);
        std::free(v);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_json_parse)->Arg(1000);

// The plain way: one recursive pass building standard containers, a node per value.
struct RefNode {
    int type = 6;
    std::string text;
    std::vector<std::pair<std::string, std::unique_ptr<RefNode>>> members;
    std::vector<std::unique_ptr<RefNode>> elements;
};

class RefParser {
public:
    RefParser(const char* p, const char* end) : p_(p), end_(end) {}
    std::unique_ptr<RefNode> value()
    {
        ws();
        auto n = std::make_unique<RefNode>();
        if (p_ >= end_) {
            return nullptr;
        }
        if (*p_ == '{') {
            n->type = 2;
            ++p_;
            ws();
            if (*p_ == '}') {
                ++p_;
                return n;
            }
            for (;;) {
                ws();
                std::string name;
                if (!string(name)) {
                    return nullptr;
                }
                ws();
                if (*p_++ != ':') {
                    return nullptr;
                }
                auto v = value();
                if (!v) {
                    return nullptr;
                }
                n->members.emplace_back(std::move(name), std::move(v));
                ws();
                if (*p_ == ',') {
                    ++p_;
                    continue;
                }
                if (*p_++ == '}') {
                    return n;
                }
                return nullptr;
            }
        }
        if (*p_ == '"') {
            n->type = 0;
            return string(n->text) ? std::move(n) : nullptr;
        }
        if (*p_ == 't') {
            p_ += 4;
            n->type = 4;
            return n;
        }
        n->type = 1;
        while (p_ < end_ && std::strchr("+-.0123456789eE", *p_) != nullptr) {
            n->text.push_back(*p_++);
        }
        return n;
    }

private:
    void ws()
    {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\t' || *p_ == '\r')) {
            ++p_;
        }
    }
    bool string(std::string& out)
    {
        if (*p_++ != '"') {
            return false;
        }
        while (p_ < end_ && *p_ != '"') {
            if (*p_ == '\\') {
                ++p_;
                const char e = *p_;
                out.push_back(e == 't' ? '\t' : e == 'n' ? '\n' : e);
                ++p_;
                continue;
            }
            out.push_back(*p_++);
        }
        ++p_;
        return true;
    }
    const char* p_;
    const char* end_;
};

void BM_json_reference_parse(benchmark::State& state)
{
    const std::string text = dictionary_json(int(state.range(0)));
    for (auto _ : state) {
        RefParser parser(text.data(), text.data() + text.size());
        auto v = parser.value();
        benchmark::DoNotOptimize(v.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_json_reference_parse)->Arg(1000);

// Prints the usual table, then each of our figures over its reference.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (!r.error_occurred && r.aggregate_name.empty()) {
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
            }
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const char* pairs[][2] = {
            {"BM_number_to_string", "BM_std_to_chars"},
            {"BM_parse_number", "BM_std_from_chars"},
            {"BM_json_parse/1000", "BM_json_reference_parse/1000"},
        };
        std::printf("\nratio (ours / reference)\n");
        for (const auto& p : pairs) {
            const auto a = times_.find(p[0]);
            const auto b = times_.find(p[1]);
            if (a != times_.end() && b != times_.end() && b->second > 0) {
                std::printf("  %-22s / %-30s %6.2f\n", p[0], p[1], a->second / b->second);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
