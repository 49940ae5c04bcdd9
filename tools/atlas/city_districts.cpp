/*
 * Holds a fixed table that ties district names to the city and country they belong to, and hands
 * it out as a read-only view. Nothing is looked up, split or checked here: the '|' lists go out as
 * written, so the caller has to separate them.
 */
#include "city_districts.h"

namespace halvarin::atlas_tool {

namespace {

// The group headings are not part of the data, so each row repeats its own city and country. The
// city must be spelled row by row as the atlas has it: Connaught Place goes under "New Delhi",
// while Chandni Chowk and Karol Bagh go under "Delhi". A second form after '|' shares the row's
// city, so "Shinjuku" and "Shinjuku ku" both lead to Tokyo.
const CityDistrict kCityDistricts[] = {
    // Mumbai
    {"Bandra", "Mumbai", "IN"},
    {"Andheri", "Mumbai", "IN"},
    {"Colaba", "Mumbai", "IN"},
    {"Juhu", "Mumbai", "IN"},
    {"Dadar", "Mumbai", "IN"},
    {"Worli", "Mumbai", "IN"},
    {"Malabar Hill", "Mumbai", "IN"},
    {"Borivali", "Mumbai", "IN"},
    {"Chembur", "Mumbai", "IN"},
    {"Powai", "Mumbai", "IN"},
    // Bengaluru, Delhi, Chennai
    {"Koramangala", "Bengaluru", "IN"},
    {"Connaught Place", "New Delhi", "IN"},
    {"Chandni Chowk", "Delhi", "IN"},
    {"Karol Bagh", "Delhi", "IN"},
    {"Mylapore", "Chennai", "IN"},
    // Tokyo, Seoul
    {"Shinjuku|Shinjuku ku", "Tokyo", "JP"},
    {"Shibuya|Shibuya ku", "Tokyo", "JP"},
    {"Ginza", "Tokyo", "JP"},
    {"Asakusa", "Tokyo", "JP"},
    {"Roppongi", "Tokyo", "JP"},
    {"Ikebukuro", "Tokyo", "JP"},
    {"Gangnam|Gangnam gu", "Seoul", "KR"},
    {"Itaewon", "Seoul", "KR"},
    {"Myeongdong", "Seoul", "KR"},
    // Europe
    {"Montmartre", "Paris", "FR"},
    {"Le Marais|Marais", "Paris", "FR"},
    {"Montparnasse", "Paris", "FR"},
    {"Schwabing", "Munich", "DE"},
    {"Trastevere", "Rome", "IT"},
    {"Soho", "London", "GB"},
    {"Kensington", "London", "GB"},
    {"Mayfair", "London", "GB"},
    {"Hampstead", "London", "GB"},
    {"Marylebone", "London", "GB"},
    {"Bloomsbury", "London", "GB"},
    {"Whitechapel", "London", "GB"},
    {"Leith", "Edinburgh", "GB"},
    {"Jordaan", "Amsterdam", "NL"},
    {"Eixample", "Barcelona", "ES"},
    // The Americas
    {"Greenwich Village", "New York City", "US"},
    {"Upper East Side", "New York City", "US"},
    {"Upper West Side", "New York City", "US"},
    {"Ipanema", "Rio de Janeiro", "BR"},
    {"Leblon", "Rio de Janeiro", "BR"},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed. The array has
// static storage, so the view and its strings stay valid for the whole run and the caller frees
// nothing.
std::span<const CityDistrict> City_Districts() { return kCityDistricts; }

}  // namespace halvarin::atlas_tool
