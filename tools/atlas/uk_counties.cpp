/*
 * Holds a fixed table that leads from the county names people write, old and new, to the
 * present-day areas that cover them, and hands it out as a read-only view. Each row gives the '|'
 * separated names of one county, a code for its part of the United Kingdom, and the '|' separated
 * areas. The relation is many to many: "City of Bristol" stands under Bristol, Gloucestershire,
 * Somerset and Avon, so an area alone does not settle the county. The same word can differ in
 * extent between the two lists: the county "Buckinghamshire" covers the area "Buckinghamshire" and
 * also Milton Keynes, Slough and Windsor and Maidenhead.
 */
#include "uk_counties.h"

#include <iterator>

namespace halvarin::atlas_tool {

namespace {

// Where a county's ceremonial and historic extents differ, its row covers
// both: "Croydon, Surrey" and "Bolton, Lancashire" are how people born there
// before 1965 and 1974 write their birth place.
const UkCounty kUkCounties[] = {
    // England: the ceremonial counties, with their historic extent.
    {"Bedfordshire|Beds", "ENG", "Bedford|Central Bedfordshire|Luton"},
    {"Berkshire|Berks|Royal County of Berkshire", "ENG",
     "Bracknell Forest|Reading|Slough|West Berkshire|Royal Borough of Windsor and "
     "Maidenhead|Wokingham|Oxfordshire"},
    {"Bristol|County of Bristol", "ENG", "City of Bristol"},
    {"Buckinghamshire|Bucks", "ENG",
     "Buckinghamshire|Milton Keynes|Slough|Royal Borough of Windsor and Maidenhead"},
    {"Cambridgeshire|Cambs", "ENG", "Cambridgeshire|Peterborough"},
    {"Cheshire|Ches", "ENG",
     "Cheshire East|Cheshire West and Chester|Borough of Halton|Warrington|Metropolitan Borough "
     "of Wirral|Borough of Stockport|Borough of Tameside|Trafford"},
    {"Cornwall|Kernow", "ENG", "Cornwall|Isles of Scilly"},
    {"Cumbria", "ENG", "Cumbria"},
    {"Cumberland", "ENG", "Cumbria"},
    {"Westmorland", "ENG", "Cumbria"},
    {"Derbyshire|Derbys", "ENG", "Derbyshire|Derby"},
    {"Devon|Devonshire", "ENG", "Devon|Plymouth|Borough of Torbay"},
    {"Dorset|Dorsetshire", "ENG", "Dorset|Bournemouth, Christchurch and Poole Council"},
    {"Durham|County Durham", "ENG",
     "County Durham|Darlington|Hartlepool|Stockton-on-Tees|Gateshead|Sunderland|South Tyneside"},
    {"East Riding of Yorkshire|East Yorkshire|E Yorks|East Riding", "ENG",
     "East Riding of Yorkshire|City of Kingston upon Hull"},
    {"East Sussex|E Sussex", "ENG", "East Sussex|Brighton and Hove"},
    {"Essex", "ENG", "Essex|Southend-on-Sea|Borough of Thurrock|Greater London"},
    {"Gloucestershire|Glos|Gloucs", "ENG", "Gloucestershire|South Gloucestershire|City of Bristol"},
    {"Greater London", "ENG", "Greater London"},
    {"Middlesex|Middx", "ENG", "Greater London|Surrey|Hertfordshire"},
    {"Greater Manchester|Gtr Manchester|G Manchester", "ENG",
     "Borough of Bolton|Borough of Bury|Manchester|Borough of Oldham|Borough of Rochdale|City "
     "and Borough of Salford|Borough of Stockport|Borough of Tameside|Trafford|Borough of Wigan"},
    {"Hampshire|Hants|County of Southampton", "ENG",
     "Hampshire|Portsmouth|Southampton|Isle of Wight|Bournemouth, Christchurch and Poole Council"},
    {"Herefordshire", "ENG", "Herefordshire"},
    {"Hereford and Worcester", "ENG", "Herefordshire|Worcestershire"},
    {"Hertfordshire|Herts", "ENG", "Hertfordshire|Greater London"},
    {"Huntingdonshire|Hunts", "ENG", "Cambridgeshire"},
    {"Isle of Ely", "ENG", "Cambridgeshire"},
    {"Soke of Peterborough", "ENG", "Peterborough"},
    {"Isle of Wight|IoW", "ENG", "Isle of Wight"},
    {"Kent", "ENG", "Kent|Medway|Greater London"},
    {"Lancashire|Lancs|County Palatine of Lancaster", "ENG",
     "Lancashire|Blackburn with Darwen|Blackpool|Borough of Bolton|Borough of Bury|Manchester|"
     "Borough of Oldham|Borough of Rochdale|City and Borough of Salford|Borough of Wigan|"
     "Trafford|Borough of Tameside|Borough of Stockport|Knowsley|Liverpool|Sefton|St. "
     "Helens|Borough of Halton|Warrington|Cumbria"},
    {"Leicestershire|Leics", "ENG", "Leicestershire|City of Leicester"},
    {"Lincolnshire|Lincs", "ENG", "Lincolnshire|North Lincolnshire|North East Lincolnshire"},
    {"Merseyside", "ENG", "Knowsley|Liverpool|Sefton|St. Helens|Metropolitan Borough of Wirral"},
    {"Norfolk", "ENG", "Norfolk"},
    {"North Yorkshire|N Yorks", "ENG",
     "North Yorkshire|City of York|Middlesbrough|Redcar and Cleveland|Stockton-on-Tees"},
    {"Northamptonshire|Northants|Northampton", "ENG", "Northamptonshire|Peterborough"},
    {"Northumberland|Northd", "ENG", "Northumberland|Newcastle upon Tyne|North Tyneside"},
    {"Nottinghamshire|Notts", "ENG", "Nottinghamshire|Nottingham"},
    {"Oxfordshire|Oxon", "ENG", "Oxfordshire"},
    {"Rutland", "ENG", "District of Rutland"},
    {"Shropshire|Salop", "ENG", "Shropshire|Telford and Wrekin"},
    {"Somerset|Somersetshire", "ENG",
     "Somerset|Bath and North East Somerset|North Somerset|City of Bristol"},
    {"South Yorkshire|S Yorks", "ENG", "Barnsley|Doncaster|Rotherham|Sheffield"},
    {"Staffordshire|Staffs", "ENG",
     "Staffordshire|Stoke-on-Trent|Wolverhampton|Walsall|Sandwell|Dudley"},
    {"Suffolk", "ENG", "Suffolk"},
    {"Surrey", "ENG", "Surrey|Greater London"},
    {"Sussex", "ENG", "East Sussex|West Sussex|Brighton and Hove"},
    {"Tyne and Wear|Tyne & Wear", "ENG",
     "Gateshead|Newcastle upon Tyne|North Tyneside|South Tyneside|Sunderland"},
    {"Warwickshire|Warks", "ENG", "Warwickshire|City and Borough of Birmingham|Coventry|Solihull"},
    {"West Midlands|W Midlands", "ENG",
     "City and Borough of Birmingham|Coventry|Dudley|Sandwell|Solihull|Walsall|Wolverhampton"},
    {"West Sussex|W Sussex", "ENG", "West Sussex"},
    {"West Yorkshire|W Yorks", "ENG",
     "Bradford|Calderdale|Kirklees|City and Borough of Leeds|City and Borough of Wakefield"},
    {"Wiltshire|Wilts", "ENG", "Wiltshire|Borough of Swindon"},
    {"Worcestershire|Worcs", "ENG", "Worcestershire|Dudley|Sandwell"},
    {"Yorkshire|Yorks", "ENG",
     "North Yorkshire|City of York|East Riding of Yorkshire|City of Kingston upon "
     "Hull|Middlesbrough|Redcar and Cleveland|Stockton-on-Tees|Barnsley|Doncaster|Rotherham|"
     "Sheffield|Bradford|Calderdale|Kirklees|City and Borough of Leeds|City and Borough of "
     "Wakefield"},
    // England: the counties of 1974 to 1996 that are no more.
    {"Avon", "ENG",
     "City of Bristol|Bath and North East Somerset|North Somerset|South Gloucestershire"},
    {"Cleveland", "ENG", "Hartlepool|Middlesbrough|Redcar and Cleveland|Stockton-on-Tees"},
    {"Humberside", "ENG",
     "East Riding of Yorkshire|City of Kingston upon Hull|North Lincolnshire|North East "
     "Lincolnshire"},

    // Scotland: the old counties.
    {"Aberdeenshire|County of Aberdeen", "SCT", "Aberdeenshire|Aberdeen City"},
    {"Angus|Forfarshire", "SCT", "Angus|Dundee City"},
    {"Argyll|Argyllshire", "SCT", "Argyll and Bute|Highland"},
    {"Ayrshire", "SCT", "North Ayrshire|East Ayrshire|South Ayrshire"},
    {"Banffshire", "SCT", "Aberdeenshire|Moray"},
    {"Berwickshire", "SCT", "The Scottish Borders"},
    {"Buteshire|Bute", "SCT", "Argyll and Bute|North Ayrshire"},
    {"Caithness", "SCT", "Highland"},
    {"Clackmannanshire", "SCT", "Clackmannanshire"},
    {"Dumfriesshire", "SCT", "Dumfries and Galloway"},
    {"Dunbartonshire|Dumbartonshire", "SCT",
     "East Dunbartonshire|West Dunbartonshire|Argyll and Bute"},
    {"East Lothian|Haddingtonshire", "SCT", "East Lothian"},
    {"Fife", "SCT", "Fife"},
    {"Inverness-shire|Invernessshire", "SCT", "Highland|Eilean Siar"},
    {"Kincardineshire", "SCT", "Aberdeenshire"},
    {"Kinross-shire|Kinross", "SCT", "Perth and Kinross"},
    {"Kirkcudbrightshire", "SCT", "Dumfries and Galloway"},
    {"Lanarkshire", "SCT", "North Lanarkshire|South Lanarkshire|Glasgow City"},
    {"Midlothian|Edinburghshire", "SCT", "City of Edinburgh|Midlothian"},
    {"Moray|Morayshire|Elginshire", "SCT", "Moray"},
    {"Nairnshire", "SCT", "Highland"},
    {"Orkney", "SCT", "Orkney Islands"},
    {"Peeblesshire", "SCT", "The Scottish Borders"},
    {"Perthshire", "SCT", "Perth and Kinross|Stirling"},
    {"Renfrewshire", "SCT", "Renfrewshire|East Renfrewshire|Inverclyde|Glasgow City"},
    {"Ross and Cromarty|Ross-shire|Cromartyshire", "SCT", "Highland|Eilean Siar"},
    {"Roxburghshire", "SCT", "The Scottish Borders"},
    {"Selkirkshire", "SCT", "The Scottish Borders"},
    {"Shetland|Zetland", "SCT", "Shetland Islands"},
    {"Stirlingshire", "SCT", "Stirling|Falkirk"},
    {"Sutherland", "SCT", "Highland"},
    {"West Lothian|Linlithgowshire", "SCT", "West Lothian|City of Edinburgh"},
    {"Wigtownshire", "SCT", "Dumfries and Galloway"},
    // Scotland: the regions of 1975 to 1996.
    {"Strathclyde", "SCT",
     "Argyll and Bute|East Ayrshire|North Ayrshire|South Ayrshire|East Dunbartonshire|West "
     "Dunbartonshire|Glasgow City|Inverclyde|North Lanarkshire|South "
     "Lanarkshire|Renfrewshire|East Renfrewshire"},
    {"Lothian", "SCT", "City of Edinburgh|East Lothian|Midlothian|West Lothian"},
    {"Tayside", "SCT", "Angus|Dundee City|Perth and Kinross"},
    {"Grampian", "SCT", "Aberdeen City|Aberdeenshire|Moray"},
    {"Central Region", "SCT", "Clackmannanshire|Falkirk|Stirling"},
    {"Borders|Scottish Borders", "SCT", "The Scottish Borders"},
    {"Western Isles|Outer Hebrides", "SCT", "Eilean Siar"},
    // Scotland: council areas as people write them.
    {"Edinburgh", "SCT", "City of Edinburgh"},
    {"Glasgow", "SCT", "Glasgow City"},
    {"Aberdeen", "SCT", "Aberdeen City"},
    {"Dundee", "SCT", "Dundee City"},

    // Wales: the old counties.
    {"Anglesey|Ynys Mon|Isle of Anglesey", "WLS", "Anglesey"},
    {"Caernarfonshire|Caernarvonshire|Carnarvonshire", "WLS", "Gwynedd|Conwy"},
    {"Merionethshire|Merioneth", "WLS", "Gwynedd|Denbighshire"},
    {"Denbighshire", "WLS", "Denbighshire|Conwy|Wrexham"},
    {"Flintshire", "WLS", "County of Flintshire|Denbighshire"},
    {"Montgomeryshire", "WLS", "Sir Powys"},
    {"Radnorshire", "WLS", "Sir Powys"},
    {"Brecknockshire|Breconshire|Brecon", "WLS",
     "Sir Powys|Merthyr Tydfil County Borough|Blaenau Gwent|Rhondda Cynon Taf"},
    {"Cardiganshire", "WLS", "County of Ceredigion"},
    {"Carmarthenshire", "WLS", "Carmarthenshire"},
    {"Pembrokeshire", "WLS", "Pembrokeshire"},
    {"Glamorgan|Glamorganshire", "WLS",
     "Cardiff|City and County of Swansea|Vale of Glamorgan|Bridgend county borough|Neath Port "
     "Talbot|Rhondda Cynon Taf|Merthyr Tydfil County Borough|Caerphilly County Borough"},
    {"Monmouthshire", "WLS",
     "Monmouthshire|Newport|Torfaen County Borough|Blaenau Gwent|Caerphilly County Borough"},
    // Wales: the counties of 1974 to 1996, Powys and Gwynedd among them today.
    {"Gwent", "WLS",
     "Blaenau Gwent|Caerphilly County Borough|Monmouthshire|Newport|Torfaen County Borough"},
    {"South Glamorgan|S Glamorgan", "WLS", "Cardiff|Vale of Glamorgan"},
    {"Mid Glamorgan", "WLS",
     "Bridgend county borough|Rhondda Cynon Taf|Merthyr Tydfil County Borough|Caerphilly County "
     "Borough"},
    {"West Glamorgan|W Glamorgan", "WLS", "City and County of Swansea|Neath Port Talbot"},
    {"Dyfed", "WLS", "Carmarthenshire|County of Ceredigion|Pembrokeshire"},
    {"Powys", "WLS", "Sir Powys"},
    {"Gwynedd", "WLS", "Gwynedd|Anglesey|Conwy"},
    {"Clwyd", "WLS", "County of Flintshire|Denbighshire|Wrexham|Conwy"},
    // Wales: principal areas as people write them.
    {"Ceredigion", "WLS", "County of Ceredigion"},
    {"Bridgend", "WLS", "Bridgend county borough"},
    {"Caerphilly", "WLS", "Caerphilly County Borough"},
    {"Merthyr Tydfil|Merthyr", "WLS", "Merthyr Tydfil County Borough"},
    {"Torfaen", "WLS", "Torfaen County Borough"},
    {"Swansea", "WLS", "City and County of Swansea"},
    {"Rhondda|Rhondda Cynon Taff", "WLS", "Rhondda Cynon Taf"},

    // Northern Ireland: the six counties.
    {"Antrim", "NIR",
     "Antrim and Newtownabbey|City of Belfast|Causeway Coast and Glens|Mid and East "
     "Antrim|Lisburn and Castlereagh"},
    {"Down", "NIR",
     "Ards and North Down|Newry Mourne and Down|Lisburn and Castlereagh|City of "
     "Belfast|Armagh City Banbridge and Craigavon"},
    {"Armagh", "NIR", "Armagh City Banbridge and Craigavon|Newry Mourne and Down"},
    {"Londonderry|Derry", "NIR", "Derry City and Strabane|Causeway Coast and Glens|Mid Ulster"},
    {"Tyrone", "NIR", "Mid Ulster|Fermanagh and Omagh|Derry City and Strabane"},
    {"Fermanagh", "NIR", "Fermanagh and Omagh"},
};

}  // namespace

// The lists go out unsplit, and the caller must cut them at '|' alone, since a comma can belong to
// a name, as in "Bournemouth, Christchurch and Poole Council". Long lists are adjacent literals
// that the compiler joins with nothing between them, so a space or '|' at a break has to be kept:
// "St. " and "Helens" make "St. Helens", and dropping the '|' after "Manchester" in the Lancashire
// row would fuse it with "Borough of Oldham". The span takes its length from the array and views
// static storage, so it stays valid for the whole run.
std::span<const UkCounty> Uk_Counties() { return kUkCounties; }

}  // namespace halvarin::atlas_tool
