// vksuite: a stand-in for the suite. It publishes the suite's shared settings block, as the
// suite does while it runs, so the editor can be tried with and without it, and lists the
// fields of a published block. The block is reached through the editor's own library code.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/suite_block.h"
#include "core/raw_dump.h"
#include "platform/shared_block.h"

namespace {

// These values match the exit statuses described at the end of kHelp.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kHelp =
    "Usage: vksuite COMMAND [OPTIONS]\n"
    "\n"
    "A stand-in for the VKSurvey suite: it publishes the suite's shared settings block\n"
    "\"GL_Settings\" (4384 bytes), from which the editor takes its defaults at start-up.\n"
    "\n"
    "Commands:\n"
    "  publish [--int OFFSET=VALUE]... [--text OFFSET=TEXT]...\n"
    "        Create \"GL_Settings\" filled with zeros, set the given fields, print one line\n"
    "        once it is published and hold it until stopped (Ctrl+C or SIGTERM); then\n"
    "        remove it. OFFSET is a decimal byte offset into the block. VALUE is a decimal\n"
    "        32-bit integer, stored little-endian. TEXT is stored with its terminating NUL,\n"
    "        cut to fit its field (at an offset that is not a known field, the block end).\n"
    "  show  Print every field the editor reads or writes, from the published block: one\n"
    "        line each with offset, form, meaning and value (texts quoted; backslash, quote\n"
    "        and bytes outside 32..126 as \\\\, \\\" and \\xHH).\n"
    "  --help\n"
    "        Show this text.\n"
    "\n"
    "Exit status: 0 success; 1 show found no published block, or publish could not create\n"
    "one (one is already published, or shared memory is unavailable); 2 a usage error.\n";

// Returns kExitUsage so callers can return its result directly.
int Usage(const std::string& what) {
    std::fprintf(stderr, "vksuite: %s (try 'vksuite --help')\n", what.c_str());
    return kExitUsage;
}

// The whole text must be a base-10 number within [lo, hi]. Trailing characters fail the check on
// `end` ("12x" is refused). Empty text is refused before strtoll, which would read it as 0. An
// out-of-range value is clamped by strtoll and then fails the bounds check.
bool ParseNumber(const std::string& text, long long lo, long long hi, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || value < lo || value > hi) return false;
    out = value;
    return true;
}

// Applies one "--int OFFSET=VALUE" or "--text OFFSET=TEXT" to the block; false with a message
// in `error` when the assignment is malformed or does not fit.
bool Assign(const std::string& option, const std::string& assignment, vk::SuiteBlockBytes& block,
            std::string& error) {
    // Splits at the first '=', so a text value may itself contain '=': "--text 100=a=b" stores
    // "a=b".
    size_t eq = assignment.find('=');
    long long offset = 0;
    if (eq == std::string::npos ||
        !ParseNumber(assignment.substr(0, eq), 0, vk::kSuiteBlockSize - 1, offset)) {
        error = "bad " + option + " " + assignment + ": expected OFFSET=VALUE, OFFSET below 4384";
        return false;
    }
    const std::string value = assignment.substr(eq + 1);
    // Looks up a known field at exactly this offset. Any other offset is accepted for either form,
    // with no form check.
    const vk::SuiteFieldInfo* known = vk::FindSuiteField(static_cast<size_t>(offset));
    const bool wantText = option == "--text";
    // Refuses a form mismatch only for known fields, for example --int given at a text field's
    // offset.
    if (known && (known->form == vk::SuiteForm::kText) != wantText) {
        error = "offset " + std::to_string(offset) +
                (wantText ? " is not a text field" : " is not an int field");
        return false;
    }
    if (wantText) {
        // A known field limits the text to its own size; otherwise the text may run to the block
        // end. An unknown offset 4380 allows 4 bytes, which holds 3 characters and the NUL.
        size_t size = known ? known->size : vk::kSuiteBlockSize - static_cast<size_t>(offset);
        // A text that does not fit is cut with a warning and is still accepted.
        if (!vk::PutSuiteText(block, {static_cast<size_t>(offset), size}, value))
            std::fprintf(stderr, "vksuite: text at %lld cut to %zu bytes\n", offset, size - 1);
        return true;
    }
    long long number = 0;
    // One message covers both a number outside the int32 range and a failed PutSuiteInt.
    if (!ParseNumber(value, INT32_MIN, INT32_MAX, number) ||
        !vk::PutSuiteInt(block, {static_cast<size_t>(offset)}, static_cast<int32_t>(number))) {
        error = "bad --int " + assignment + ": expected a 32-bit integer inside the block";
        return false;
    }
    return true;
}

int Publish(const std::string& name, const std::vector<std::string>& options) {
    // Starts all zeros. Assignments are applied in command-line order, so a later one at the same
    // offset overwrites an earlier one.
    vk::SuiteBlockBytes fields{};
    // Options come as name and value pairs; an odd count means the last one has no value.
    if (options.size() % 2 != 0) return Usage("option " + options.back() + " needs a value");
    for (size_t i = 0; i < options.size(); i += 2) {
        if (options[i] != "--int" && options[i] != "--text")
            return Usage("unknown option " + options[i]);
        std::string error;
        if (!Assign(options[i], options[i + 1], fields, error)) return Usage(error);
    }
    // The stop signals are held from here on and taken by sigwait, so a stop that arrives
    // while the block is being set up still removes it.
    sigset_t stop;
    sigemptyset(&stop);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, sig);
    sigprocmask(SIG_BLOCK, &stop, nullptr);

    vk::SystemSharedBlock block(name);
    // Publish and Write are tried in that order; failure at either step gives exit status 1 with
    // the same message.
    if (!block.Publish() || !block.Write(fields)) {
        std::fprintf(stderr,
                     "vksuite: cannot publish \"%s\": one is already published or shared memory "
                     "is unavailable\n",
                     name.c_str());
        return kExitFailed;
    }
    std::printf("vksuite: published \"%s\" (%zu bytes); stop with Ctrl+C\n", name.c_str(),
                vk::kSuiteBlockSize);
    // The flush lets a reader on a pipe see the line before the process blocks in sigwait.
    std::fflush(stdout);
    int received = 0;
    // Because the stop signals are blocked, their default termination never happens; sigwait
    // returns once one is pending, and control goes on to Withdraw.
    sigwait(&stop, &received);
    block.Withdraw();
    std::printf("vksuite: withdrew \"%s\"\n", name.c_str());
    return kExitOk;
}


// Formats one field by its form: ints in decimal, doubles with up to 15 significant digits, texts
// through QuoteValue with the escaping that kHelp describes.
std::string FieldValue(const vk::SuiteBlockBytes& block, const vk::SuiteFieldInfo& field) {
    switch (field.form) {
        case vk::SuiteForm::kInt:
            return std::to_string(vk::GetSuiteInt(block, {field.offset}));
        case vk::SuiteForm::kDouble: {
            char text[64];
            std::snprintf(text, sizeof text, "%.15g", vk::GetSuiteDouble(block, {field.offset}));
            return text;
        }
        case vk::SuiteForm::kText:
            return vk::QuoteValue(vk::GetSuiteText(block, {field.offset, field.size}));
    }
    return std::string();
}

int Show(const std::string& name) {
    vk::SystemSharedBlock block(name);
    vk::SuiteBlockBytes copy{};
    // The block is copied whole into `copy`, and the listing is printed from that copy.
    if (!block.Attach() || !block.Read(copy)) {
        std::fprintf(stderr, "vksuite: no \"%s\" is published\n", name.c_str());
        return kExitFailed;
    }
    block.Detach();  // only looked at: nothing is written back
    // Indexed by the form's integer value, so this order must follow SuiteForm's order.
    static const char* const kForms[] = {"int", "double", "text"};
    for (const vk::SuiteFieldInfo& field : vk::SuiteFields()) {
        std::printf("%4zu  %-6s  %-48s  %s\n", field.offset, kForms[static_cast<int>(field.form)],
                    field.meaning, FieldValue(copy, field).c_str());
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    // "--name NAME" (not in the help) publishes under another name, so tests never meet a
    // real suite.
    std::string name = vk::kSuiteBlockName;
    // "--name NAME" is taken out wherever it appears, before the command is picked, so "publish
    // --name X --int 0=1" works.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--name") {
            if (i + 1 >= argc) return Usage("--name needs a value");
            name = argv[++i];
        } else {
            args.push_back(a);
        }
    }
    if (args.empty()) return Usage("missing command");
    const std::string& command = args[0];
    std::vector<std::string> options(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h") {
        std::fputs(kHelp, stdout);
        return kExitOk;
    }
    if (command == "publish") return Publish(name, options);
    if (command == "show") {
        if (!options.empty()) return Usage("show takes no arguments");
        return Show(name);
    }
    // An unknown word that starts with a dash is reported as an option, anything else as a
    // command.
    if (command[0] == '-') return Usage("unknown option " + command);
    return Usage("unknown command " + command);
}
