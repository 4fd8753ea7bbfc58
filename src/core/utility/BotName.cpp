/*
 * Supplies display names for bots from a fixed table built into the program. The one public
 * function hands the table to `Random::Pick` and returns a view of the chosen entry. No record of
 * earlier picks is kept here, so a caller that needs different names for several bots has to
 * compare them itself.
 */
#include "core/utility/BotName.h"

#include "base/Random.h"

namespace gabblo::Tandrex::Framework::BotName {

namespace {

// Given names come first, then surnames, then names with initials and invented nicknames. The
// array takes its size from the list, so an entry can be added or removed without changing a
// count. Entries are not held to the 10 characters that `GameSettings::PlayerName` allows: "A. J.
// Miller" has 12, which matters where both kinds of name share a label.
constexpr std::string_view botName[] = {
    "Aaron",        "Abby",        "Adam",        "Aiko",     "Alba",        "Alex",      "Amara",
    "Amir",         "Ana",         "Andre",       "Anya",     "Arjun",       "Ava",       "Beau",
    "Bella",        "Ben",         "Bianca",      "Boris",    "Bruno",       "Caleb",     "Camila",
    "Carla",        "Chen",        "Chloe",       "Cody",     "Dana",        "Dante",     "Daria",
    "Diego",        "Dylan",       "Elena",       "Eli",      "Ella",        "Emil",      "Emma",
    "Enzo",         "Eva",         "Ezra",        "Farah",    "Felix",       "Finn",      "Freya",
    "Gabe",         "Gia",         "Grace",       "Hana",     "Hugo",        "Ian",       "Ida",
    "Imani",        "Iris",        "Ivan",        "Jade",     "Jamal",       "Jin",       "Jonas",
    "Jules",        "Kai",         "Kara",        "Kenji",    "Kira",        "Lana",      "Lars",
    "Leah",         "Leo",         "Lila",        "Linh",     "Luca",        "Luna",      "Marco",
    "Maya",         "Mei",         "Mia",         "Milo",     "Mina",        "Nadia",     "Nate",
    "Nico",         "Nina",        "Noah",        "Nora",     "Olga",        "Omar",      "Oscar",
    "Pablo",        "Pia",         "Priya",       "Quinn",    "Rafa",        "Ravi",      "Remy",
    "Rosa",         "Ruby",        "Sam",         "Sara",     "Sofia",       "Tara",      "Theo",
    "Uma",          "Zoe",         "Abbott",      "Baker",    "Barnes",      "Bishop",    "Brooks",
    "Carter",       "Castro",      "Cole",        "Dalton",   "Diaz",        "Ellis",     "Fischer",
    "Flores",       "Foster",      "Garcia",      "Gray",     "Hayes",       "Holt",      "Ito",
    "Jensen",       "Kim",         "Lopez",       "Mason",    "Meyer",       "Moreau",    "Nguyen",
    "Novak",        "Okafor",      "Park",        "Patel",    "Reed",        "Rossi",     "Santos",
    "Silva",        "Stone",       "Tanaka",      "Turner",   "Vargas",      "Walsh",     "Young",
    "A. J. Miller", "Anna K.",     "C. Romero",   "David L.", "J. P. Wells", "Laura M.",  "Mark T.",
    "R. Sato",      "SwiftSlider", "CrashZombie", "ColdLion", "LoudLlama",   "NeonOtter", "PixelParrot",
    "TurboToad",    "SleepyYeti",  "MightyMoth",  "EchoFox",  "JollyRaptor", "QuietStorm"};

}  // namespace

// The view points into a string literal, which lasts as long as the program, so callers may keep
// it without copying the text. It must not be passed on as a pointer to text that can be changed.
std::string_view GetRandomBotName() {
    return Random::Pick(botName);
}

}  // namespace gabblo::Tandrex::Framework::BotName
