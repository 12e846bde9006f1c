// Build-time generator of the address dispatcher.
//
// Reads the routine manifest (every entry address the translation knows, with its name
// and subsystem) and the translated sources (each RC_ROUTINE(address, name) definition),
// and writes:
//   vxm_routines.h        a declaration of every routine, real or not yet written;
//   vxm_dispatch_table.cpp  a stub for each listed routine without a definition, the
//                         throw stubs for call targets outside the translation, the
//                         address lookup (a hash table, see write_lookup), the routine
//                         information table and the addresses the runtime needs by
//                         role (the reset entry, the known odd returns).
// Any inconsistency fails the build: a duplicate or odd address, an address outside
// the translated range, an rc_xxxxxx name that does not spell its address, or a
// definition whose name differs from the manifest's. Since a listed routine without a
// definition silently becomes a stub, every other way of defining one fails too:
// an RC_ROUTINE whose address is not a six-digit hex literal, a plain function of a
// listed name, an RC_ROUTINE inside a macro of the file's own, or any definition in a
// header. Comments and string literals are no
// definitions.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kLowest = 0x000434, kHighest = 0x06DF88;

struct Routine {
    unsigned long address = 0;
    std::string name;
    int subsystem = 0;
    bool defined = false;
    std::string where;
};

int errors = 0;

void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: error: %s\n", where.c_str(), what.c_str());
    ++errors;
}

std::string hex6(unsigned long a) {
    char b[16];
    std::snprintf(b, sizeof b, "%06lx", a);
    return b;
}

void check_address_and_name(const Routine& r) {
    if (r.address & 1) fail(r.where, "odd entry address 0x" + hex6(r.address) + " for " + r.name);
    if (r.address < kLowest || r.address > kHighest)
        fail(r.where, "entry address 0x" + hex6(r.address) + " of " + r.name +
                          " lies outside 0x000434-0x06df88");
    static const std::regex hexname("rc_([0-9a-fA-F]{6})");
    std::smatch m;
    if (std::regex_match(r.name, m, hexname)) {
        if (std::strtoul(m[1].str().c_str(), nullptr, 16) != r.address)
            fail(r.where, r.name + " does not name its address 0x" + hex6(r.address));
    } else if (r.name.rfind("rc_", 0) != 0) {
        fail(r.where, r.name + " lacks the rc_ prefix");
    }
}

bool is_header(const std::string& path) {
    const auto dot = path.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = path.substr(dot);
    return ext == ".h" || ext == ".hpp" || ext == ".hh" || ext == ".inc";
}

// The file's text with comments, string and character literals and preprocessor
// directives blanked out; newlines stay, so offsets keep their line numbers. The
// directives' own text (without comments) goes to *directives, laid out the same way.
std::string code_only(const std::string& in, std::string* directives) {
    std::string out(in.size(), ' ');
    directives->assign(in.size(), ' ');
    enum { CODE, LINE_COMMENT, BLOCK_COMMENT, STRING, CHAR, DIRECTIVE } st = CODE;
    bool line_start = true;
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i], n = i + 1 < in.size() ? in[i + 1] : '\0';
        if (c == '\n') {
            out[i] = (*directives)[i] = '\n';
            const bool continued = i > 0 && in[i - 1] == '\\';
            if (st == LINE_COMMENT || (st == DIRECTIVE && !continued)) st = CODE;
            line_start = true;
            continue;
        }
        switch (st) {
            case CODE:
                if (c == '/' && n == '/') { st = LINE_COMMENT; ++i; }
                else if (c == '/' && n == '*') { st = BLOCK_COMMENT; ++i; }
                else if (c == '"') st = STRING;
                else if (c == '\'' && !(i > 0 && std::isalnum((unsigned char)in[i - 1]))) st = CHAR;
                else if (c == '#' && line_start) st = DIRECTIVE;
                else out[i] = c;
                break;
            case DIRECTIVE:
                if (c == '/' && n == '/') { st = LINE_COMMENT; ++i; }
                else (*directives)[i] = c;
                break;
            case BLOCK_COMMENT:
                if (c == '*' && n == '/') { st = CODE; ++i; }
                break;
            case STRING:
            case CHAR:
                if (c == '\\') ++i;
                else if (c == (st == STRING ? '"' : '\'')) st = CODE;
                break;
            default:
                break;
        }
        if (c != ' ' && c != '\t') line_start = false;
    }
    return out;
}

int line_of(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

int subsystem_of_file(const std::string& path) {
    static const std::regex sfile(".*[/\\\\]s([0-9]{2})_[^/\\\\]*\\.cpp$");
    std::smatch m;
    if (std::regex_match(path, m, sfile)) return std::atoi(m[1].str().c_str());
    return 0;
}

// The lookup by entry address, which every computed jump and call makes: a hash table at
// most a quarter full, hashed by a multiplication whose top bits pick the home slot, each
// entry in the first free slot from its home on (linear probing). The table runs on past
// its last home slot far enough that no search wraps round. Of a fixed series of odd
// multipliers the one with the fewest slots read over all entries is taken (the first of
// equals), so the same manifest always gives the same table. An empty slot holds an odd
// address, which no entry has, and no routine: a search ends at the slot holding the
// address or at the first empty one.
void write_lookup(std::ostream& c, const std::map<unsigned long, Routine>& routines) {
    int bits = 4;
    while ((size_t{1} << bits) < 4 * routines.size()) ++bits;
    const uint32_t homes = 1u << bits;
    auto home_of = [bits](uint32_t address, uint32_t mul) { return (address * mul) >> (32 - bits); };
    std::vector<const Routine*> best;
    uint32_t best_mul = 0;
    uint64_t best_reads = ~uint64_t{0};
    uint32_t mul = 0x9E3779B1u;
    for (int attempt = 0; attempt < 64; ++attempt, mul = mul * 0x2C1B3C6Du + 0x297A2D38u) {
        const uint32_t m = mul | 1u;
        std::vector<const Routine*> table(homes + routines.size() + 1, nullptr);
        uint64_t reads = 0;
        for (const auto& [a, r] : routines) {
            uint32_t i = home_of((uint32_t)a, m);
            while (table[i]) ++i, ++reads;
            table[i] = &r;
            ++reads;
        }
        if (reads < best_reads) best = table, best_mul = m, best_reads = reads;
    }
    // The slots after the last one used: one empty slot ends every search there.
    size_t used = best.size();
    while (used > homes && !best[used - 1]) --used;
    best.resize(used + 1);
    char mul_hex[16];
    std::snprintf(mul_hex, sizeof mul_hex, "0x%08Xu", best_mul);
    c << "\nnamespace {\n"
         "struct LookupSlot {\n    uint32_t address;\n    VxmRoutineFn fn;\n};\n"
         "// " << routines.size() << " entries, " << homes << " home slots; finding them all reads "
      << best_reads << " slots.\n"
         "constexpr uint32_t kLookupMul = " << mul_hex << ";\n"
         "constexpr int kLookupShift = " << 32 - bits << ";\n"
         "const LookupSlot kLookup[" << best.size() << "] = {\n";
    for (const Routine* r : best) {
        if (r) c << "    {0x" << hex6(r->address) << "u, " << r->name << "},\n";
        else c << "    {1u, nullptr},\n";
    }
    c << "};\n}  // namespace\n\n"
         "VxmRoutineFn vxm_routine_lookup(uint32_t address) {\n"
         "    const LookupSlot* s = &kLookup[(address * kLookupMul) >> kLookupShift];\n"
         "    if (s->address == address) [[likely]]\n"
         "        return s->fn;\n"
         "    while (s->fn) {\n"
         "        ++s;\n"
         "        if (s->address == address) return s->fn;\n"
         "    }\n"
         "    return nullptr;\n"
         "}\n\n";
}

// Writes `text` to `path` only where the file holds something else: every game source
// includes the routine declarations, so a file rewritten with the same text (and a new
// time stamp) would rebuild the whole game and everything that links it. The text goes
// to a temporary file beside the target first and replaces it in one rename, so that a
// build stopped half-way never leaves a cut-off file that looks current.
bool write_if_changed(const std::string& path, const std::string& text) {
    {
        std::ifstream old(path, std::ios::binary);
        if (old) {
            std::ostringstream held;
            held << old.rdbuf();
            if (held.str() == text) return true;
        }
    }
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            fail(tmp, "cannot write");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        fail(path, "cannot replace: " + ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR MANIFEST SOURCE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    const std::string out_dir = argv[1], manifest = argv[2];
    std::map<unsigned long, Routine> routines;
    std::map<std::string, unsigned long> by_name;
    struct Throw { unsigned long target; std::string name; };
    std::vector<Throw> throws;
    unsigned long reset_entry = 0;              // the routine a jump to reset re-enters
    std::vector<unsigned long> odd_returns;     // returns that no call pushed, expected

    std::ifstream mf(manifest);
    if (!mf) {
        fail(manifest, "cannot read the manifest");
        return 1;
    }
    std::string line;
    int lineno = 0;
    while (std::getline(mf, line)) {
        ++lineno;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string addr, name, sub;
        ls >> addr >> name >> sub;
        const std::string where = manifest + ":" + std::to_string(lineno);
        if (addr.empty() || name.empty()) {
            fail(where, "expected: address name subsystem");
            continue;
        }
        static const std::regex hex6re("[0-9a-fA-F]{6}"), subre("[0-9]{1,3}|throw");
        std::string role, extra;
        ls >> role >> extra;
        if (!std::regex_match(addr, hex6re)) {
            fail(where, "address '" + addr + "' is not six hex digits");
            continue;
        }
        if (!std::regex_match(sub, subre) || !extra.empty()) {
            fail(where, "expected: address name subsystem (a number, or 'throw') [role]");
            continue;
        }
        const unsigned long a = std::strtoul(addr.c_str(), nullptr, 16);
        if (sub == "throw") {
            if (!role.empty()) fail(where, "a 'throw' line takes no role");
            throws.push_back({a, name});
            continue;
        }
        if (role == "reset") {
            if (reset_entry) fail(where, "a second reset entry (the first is 0x" + hex6(reset_entry) + ")");
            reset_entry = a;
        } else if (role == "odd_return") {
            odd_returns.push_back(a);
        } else if (!role.empty()) {
            fail(where, "unknown role '" + role + "' (reset or odd_return)");
        }
        Routine r{a, name, std::atoi(sub.c_str()), false, where};
        check_address_and_name(r);
        if (routines.count(a)) fail(where, "address 0x" + hex6(a) + " listed twice");
        if (by_name.count(name)) fail(where, "name " + name + " listed twice");
        routines[a] = r;
        by_name[name] = a;
    }

    static const std::regex use("\\bRC_ROUTINE\\s*\\(");
    static const std::regex def("RC_ROUTINE\\(\\s*0x([0-9a-fA-F]{6})\\s*,\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\)");
    static const std::regex plain("\\b(rc_[A-Za-z0-9_]+)\\s*\\(\\s*(?:void\\s*)?\\)\\s*(?:noexcept\\s*)?\\{");
    std::set<std::string> listed;
    for (auto& [a, r] : routines) listed.insert(r.name);
    // A folder stands for every source and header below it, module folders included, so
    // a routine in a folder that the build does not know of is still refused or listed.
    std::vector<std::string> paths;
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        if (!std::filesystem::is_directory(arg)) {
            paths.push_back(arg.string());
            continue;
        }
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::recursive_directory_iterator(arg)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext == ".cpp" || is_header(e.path().string())) found.push_back(e.path().string());
        }
        std::sort(found.begin(), found.end());
        paths.insert(paths.end(), found.begin(), found.end());
    }
    for (const std::string& path : paths) {
        std::ifstream sf(path, std::ios::binary);
        if (!sf) {
            fail(path, "cannot read");
            continue;
        }
        std::ostringstream raw;
        raw << sf.rdbuf();
        std::string directives;
        const std::string text = code_only(raw.str(), &directives);
        // A routine written through a macro of the file's own is seen by the compiler
        // but not here: it would stay a stub in the dispatcher's information.
        for (std::sregex_iterator it(directives.begin(), directives.end(), use), end; it != end; ++it)
            fail(path + ":" + std::to_string(line_of(directives, it->position())),
                 "RC_ROUTINE inside a macro hides the routine from the dispatcher; write each "
                 "one as RC_ROUTINE(0x......, rc_name)");
        const bool header = is_header(path);
        for (std::sregex_iterator it(text.begin(), text.end(), plain), end; it != end; ++it) {
            const std::string name = (*it)[1].str();
            if (listed.count(name))
                fail(path + ":" + std::to_string(line_of(text, it->position())),
                     name + " is defined as a plain function: a listed routine is written "
                            "RC_ROUTINE(0x......, " + name + ")");
        }
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
            const size_t at = (size_t)it->position();
            const std::string where = path + ":" + std::to_string(line_of(text, at));
            std::smatch m;
            const std::string rest = text.substr(at, 200);
            if (!std::regex_search(rest, m, def, std::regex_constants::match_continuous)) {
                fail(where, "RC_ROUTINE takes its entry address as a six-digit hex literal "
                            "and a name: RC_ROUTINE(0x......, rc_name)");
                continue;
            }
            if (header) {
                fail(where, m[2].str() + " is defined in a header; routines go into a .cpp");
                continue;
            }
            Routine r{std::strtoul(m[1].str().c_str(), nullptr, 16), m[2].str(),
                      subsystem_of_file(path), true, where};
            check_address_and_name(r);
            auto found = routines.find(r.address);
            if (found != routines.end()) {
                if (found->second.defined) {
                    fail(where, "address 0x" + hex6(r.address) + " defined twice (also " +
                                    found->second.where + ")");
                    continue;
                }
                if (found->second.name != r.name) {
                    fail(where, r.name + " at 0x" + hex6(r.address) + " is listed as " +
                                    found->second.name + " in the manifest");
                    continue;
                }
                if (r.subsystem == 0) r.subsystem = found->second.subsystem;
            } else if (by_name.count(r.name)) {
                fail(where, "name " + r.name + " already belongs to 0x" + hex6(by_name[r.name]));
                continue;
            }
            routines[r.address] = r;
            by_name[r.name] = r.address;
        }
    }
    if (errors) return 1;

    std::ostringstream h;
    h << "// Generated from the routine manifest and the translated sources: do not edit.\n"
         "#pragma once\n#include <cstdint>\n\n";
    for (auto& [a, r] : routines) h << "void " << r.name << "();  // 0x" << hex6(a) << "\n";
    for (auto& t : throws) h << "[[noreturn]] void " << t.name << "();  // untraced 0x" << hex6(t.target) << "\n";

    std::ostringstream c;
    c << "// Generated from the routine manifest and the translated sources: do not edit.\n"
         "#include \"vxm_routines.h\"\n#include \"vxm_dispatch.h\"\n#include \"vxm_runtime.h\"\n\n";
    c << "// Listed routines that are not written yet stop the run visibly (a test may put a\n"
         "// stand-in at their address).\n";
    for (auto& [a, r] : routines)
        if (!r.defined)
            c << "void " << r.name << "() { vxm_dispatch_unwritten(0x" << hex6(a)
              << "u); }\n";
    c << "\n// Call targets outside the translation.\n";
    for (auto& t : throws) c << "void " << t.name << "() { vxm_throw_untraced(0x" << hex6(t.target) << "u); }\n";
    write_lookup(c, routines);
    c << "const VxmRoutineInfo vxm_routine_info[] = {\n";
    for (auto& [a, r] : routines)
        c << "    {0x" << hex6(a) << "u, \"" << r.name << "\", " << r.subsystem << ", "
          << (r.defined ? 1 : 0) << ", " << r.name << "},\n";
    c << "    {0u, nullptr, 0, 0, nullptr}\n};\nconst int vxm_routine_info_count = " << routines.size() << ";\n";
    c << "\nconst uint32_t vxm_reset_entry = 0x" << hex6(reset_entry) << "u;\n\n";
    c << "int32_t vxm_is_known_odd_return(uint32_t address) {\n    return 0";
    for (unsigned long a : odd_returns) c << " || address == 0x" << hex6(a) << "u";
    c << ";\n}\n";
    if (!write_if_changed(out_dir + "/vxm_routines.h", h.str())) return 1;
    if (!write_if_changed(out_dir + "/vxm_dispatch_table.cpp", c.str())) return 1;
    return 0;
}
