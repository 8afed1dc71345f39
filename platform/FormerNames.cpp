/*
 * Holds a fixed table of former and alternative place names. Each entry ties a typed name to the
 * atlas place it means, through that place's English city, state and country and the atlas's own
 * coordinates. A name may point either way between spellings: "Thiruvananthapuram" leads to the
 * atlas's Trivandrum, and "Gurugram" to its Gurgaon. Several names may share one place, as Benares
 * and Banaras both do with Varanasi at 25.31668, 83.01041. GeonamesAtlas::Load hands this table,
 * together with the cities read from libgeonames, to the index it builds.
 */
#include "platform/FormerNames.h"

namespace platform {

namespace {

// Keep each coordinate as the atlas has it (to 1e-4 degrees): that is how the
// name finds its place. tests/platform/test_atlas.cpp checks every entry
// against the installed atlas.
constexpr FormerName kFormerNames[] = {
    // India
    {"Bombay", "Mumbai", "Maharashtra", "India", 19.07283, 72.88261},
    {"Calcutta", "Kolkata", "State of West Bengal", "India", 22.56263, 88.36304},
    // its name in Hindi, which no spelling rule brings to Kolkata or Calcutta
    {"\u0915\u0932\u0915\u0924\u094D\u0924\u093E", "Kolkata", "State of West Bengal", "India", 22.56263, 88.36304},
    {"Madras", "Chennai", "Tamil Nadu", "India", 13.08784, 80.27847},
    {"Bangalore", "Bengaluru", "Karnataka", "India", 12.97194, 77.59369},
    {"Poona", "Pune", "Maharashtra", "India", 18.51957, 73.85535},
    {"Benares", "Varanasi", "State of Uttar Pradesh", "India", 25.31668, 83.01041},
    {"Banaras", "Varanasi", "State of Uttar Pradesh", "India", 25.31668, 83.01041},
    {"Baroda", "Vadodara", "Gujarat", "India", 22.29941, 73.20812},
    {"Thiruvananthapuram", "Trivandrum", "Kerala", "India", 8.48550, 76.94924},
    {"Simla", "Shimla", "Himachal Pradesh", "India", 31.10442, 77.16662},
    {"Cawnpore", "Kanpur", "State of Uttar Pradesh", "India", 26.46523, 80.34975},
    {"Allahabad", "Prayagraj", "State of Uttar Pradesh", "India", 25.44478, 81.84322},
    {"Pondicherry", "Puducherry", "Puducherry", "India", 11.93381, 79.82979},
    {"Cochin", "Kochi", "Kerala", "India", 9.93988, 76.26022},
    {"Calicut", "Kozhikode", "Kerala", "India", 11.24802, 75.78040},
    {"Quilon", "Kollam", "Kerala", "India", 8.88113, 76.58469},
    {"Gurugram", "Gurgaon", "Haryana", "India", 28.46010, 77.02635},
    {"Mysuru", "Mysore", "Karnataka", "India", 12.29791, 76.63925},
    {"Mangaluru", "Mangalore", "Karnataka", "India", 12.91723, 74.85603},
    {"Belagavi", "Belgaum", "Karnataka", "India", 15.85212, 74.50447},
    {"Hubballi", "Hubli", "Karnataka", "India", 15.34776, 75.13378},
    {"Kalaburagi", "Gulbarga", "Karnataka", "India", 17.33583, 76.83757},
    {"Gauhati", "Guwahati", "Assam", "India", 26.18440, 91.74580},
    {"Tanjore", "Thanjavur", "Tamil Nadu", "India", 10.78523, 79.13909},
    {"Trichinopoly", "Tiruchirappalli", "Tamil Nadu", "India", 10.81550, 78.69651},
    {"Jubbulpore", "Jabalpur", "Madhya Pradesh", "India", 23.16697, 79.95006},
    // the rest of Asia
    {"Dacca", "Dhaka", "Dhaka", "Bangladesh", 23.71040, 90.40744},
    {"Chattogram", "Chittagong", "Chittagong", "Bangladesh", 22.33840, 91.83168},
    {"Rangoon", "Yangon", "Rangoon", "Myanmar", 16.80528, 96.15611},
    {"Peking", "Beijing", "Beijing Municipality", "China", 39.90750, 116.39723},
    {"Nanking", "Nanjing", "Jiangsu", "China", 32.06167, 118.77778},
    {"Saigon", "Ho Chi Minh City", "Ho Chi Minh City", "Vietnam", 10.82302, 106.62965},
    {"Astana", "Nur-Sultan", "Nur-Sultan", "Kazakhstan", 51.18010, 71.44598},
    {"Alma-Ata", "Almaty", "Almaty", "Kazakhstan", 43.25000, 76.91667},
    {"Frunze", "Bishkek", "Bishkek", "Kyrgyzstan", 42.87000, 74.59000},
    {"Tiflis", "Tbilisi", "T'bilisi", "Georgia", 41.69411, 44.83368},
    {"Constantinople", "Istanbul", "Istanbul", "Turkey", 41.01384, 28.94966},
    // Europe
    {"Leningrad", "Saint Petersburg", "Saint Petersburg", "Russia", 59.93863, 30.31413},
    {"Petrograd", "Saint Petersburg", "Saint Petersburg", "Russia", 59.93863, 30.31413},
    {"Stalingrad", "Volgograd", "Volgograd Oblast", "Russia", 48.71939, 44.50183},
    {"Gorky", "Nizhny Novgorod", "Nizhny Novgorod Oblast", "Russia", 56.32867, 44.00205},
    {"K\u00F6nigsberg", "Kaliningrad", "Kaliningrad", "Russia", 54.70649, 20.51095},
    {"Kiev", "Kyiv", "Kyiv City", "Ukraine", 50.45466, 30.52380},
    {"Lemberg", "Lviv", "Lviv Oblast", "Ukraine", 49.83826, 24.02324},
    {"Danzig", "Gdansk", "Pomeranian Voivodeship", "Poland", 54.35227, 18.64912},
    {"Breslau", "Wroclaw", "Lower Silesian Voivodeship", "Poland", 51.10000, 17.03333},
    {"Pressburg", "Bratislava", "Bratislavsk\u00FD Kraj", "Slovakia", 48.14816, 17.10674},
    {"Christiania", "Oslo", "Oslo", "Norway", 59.91273, 10.74609},
    // Africa
    {"Leopoldville", "Kinshasa", "Kinshasa City", "DR Congo", -4.32758, 15.31357},
    {"Gqeberha", "Port Elizabeth", "Province of Eastern Cape", "South Africa", -33.96109, 25.61494},
};

}  // namespace

// Returns a view over the whole constant array, which lives for the entire program, so the span
// never dangles and nothing is copied. The array's length comes from its initialiser, so adding an
// entry needs no other change here.
std::span<const FormerName> FormerNames() { return kFormerNames; }

}  // namespace platform
