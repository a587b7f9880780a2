"""The words of which the sample notices are made. Every company, person and code is invented."""

from collections import namedtuple

Company = namedtuple("Company", "cage name")
Buyer = namedtuple("Buyer", "code name phone fax")
# `office` begins its solicitation numbers, and `idpo_prefix` the purchase requests of its IDPOs.
Agency = namedtuple("Agency", "code office idpo_prefix")
# `prices` is the range of a unit's price in dollars.
Family = namedtuple("Family", "supply_class name unit prices features")

# Those of the bid board come more than once, because it issues the most.
AGENCIES = [
    Agency("DIBBS2", "SPE7M1", ""),
    Agency("DIBBS2", "SPE4A6", ""),
    Agency("DIBBS2", "SPE5E4", ""),
    Agency("DSCC", "SPM7L3", "IQC"),
    Agency("DSCR", "SPM4A7", "IQR"),
    Agency("DIBBS2", "SPE8E9", ""),
    Agency("DSCP", "SP0560", "IQI"),
    Agency("DESC", "SP0935", "IQC"),
    Agency("DISC", "SP0540", "IQI"),
]

FAMILIES = [
    Family("3110", "BEARING,BALL,ANNULAR", "EA", (8, 240), ("BORE DIAMETER", "OVERALL WIDTH")),
    Family("3120", "BUSHING,SLEEVE", "EA", (2, 60), ("INSIDE DIAMETER", "OVERALL LENGTH")),
    Family("3020", "GEAR,SPUR", "EA", (45, 900), ("PITCH DIAMETER", "FACE WIDTH")),
    Family("2910", "FILTER ELEMENT,FLUID", "EA", (6, 140), ("OUTSIDE DIAMETER", "OVERALL HEIGHT")),
    Family("2530", "CYLINDER ASSEMBLY,HYDRAULIC BRAKE", "EA", (120, 1400), ("BORE DIAMETER", "STROKE")),
    Family("4320", "PUMP,CENTRIFUGAL", "EA", (800, 9500), ("INLET DIAMETER", "OUTLET DIAMETER")),
    Family("4710", "TUBE ASSEMBLY,METAL", "EA", (30, 650), ("OUTSIDE DIAMETER", "DEVELOPED LENGTH")),
    Family("4720", "HOSE,NONMETALLIC", "FT", (1, 25), ("INSIDE DIAMETER", "BEND RADIUS")),
    Family("4730", "ELBOW,PIPE TO TUBE", "EA", (4, 95), ("THREAD SIZE", "LEG LENGTH")),
    Family("4820", "VALVE,CHECK", "EA", (60, 2200), ("PORT SIZE", "FACE TO FACE DISTANCE")),
    Family("5305", "SCREW,CAP,HEXAGON HEAD", "HD", (9, 180), ("THREAD DIAMETER", "FASTENER LENGTH")),
    Family("5306", "BOLT,SHEAR", "EA", (1, 48), ("SHANK DIAMETER", "GRIP LENGTH")),
    Family("5310", "NUT,SELF-LOCKING,HEXAGON", "HD", (12, 210), ("THREAD DIAMETER", "NUT HEIGHT")),
    Family("5310", "WASHER,FLAT", "PG", (2, 30), ("HOLE DIAMETER", "THICKNESS")),
    Family("5330", "GASKET", "EA", (1, 85), ("APERTURE DIAMETER", "THICKNESS")),
    Family("5331", "O-RING", "EA", (1, 12), ("CENTER HOLE DIAMETER", "CROSS-SECTIONAL HEIGHT")),
    Family("5340", "BRACKET,MOUNTING", "EA", (14, 420), ("OVERALL LENGTH", "OVERALL WIDTH")),
    Family("5360", "SPRING,HELICAL,COMPRESSION", "EA", (2, 75), ("WIRE DIAMETER", "FREE LENGTH")),
    Family("5930", "SWITCH,TOGGLE", "EA", (18, 310), ("BUSHING DIAMETER", "BODY LENGTH")),
    Family("5935", "CONNECTOR,PLUG,ELECTRICAL", "EA", (22, 540), ("SHELL DIAMETER", "OVERALL LENGTH")),
    Family("5945", "RELAY,ELECTROMAGNETIC", "EA", (35, 780), ("OVERALL HEIGHT", "OVERALL WIDTH")),
    Family("6150", "CABLE ASSEMBLY,POWER,ELECTRICAL", "EA", (90, 2600), ("CABLE DIAMETER", "LEAD LENGTH")),
    Family("6685", "GAGE,PRESSURE,DIAL INDICATING", "EA", (55, 990), ("DIAL DIAMETER", "CASE DEPTH")),
    Family("1680", "PARTS KIT,LINEAR ACTUATOR", "KT", (400, 7200), ("ROD DIAMETER", "STROKE")),
]

MANUFACTURERS = [
    Company("0K7R2", "ALDERMOOR PRECISION INC"),
    Company("1BX48", "BRACKWELL FLUID CONTROLS LLC"),
    Company("2C9T5", "CORVANE AEROSTRUCTURES CORP"),
    Company("3DH61", "DUNMARROW FASTENER CO"),
    Company("4E2W9", "ELLISFORD BEARING & GEAR INC"),
    Company("5FN37", "FENWRIGHT ELECTRIC MFG CO"),
    Company("6G8L4", "GALLOWMERE SEAL AND RUBBER"),
    Company("7HV05", "HARTSMERE HYDRAULICS INC"),
    Company("8J3P6", "JORVALE INSTRUMENT WORKS"),
    Company("9KD72", "KESTWICK MACHINE & TOOL LLC"),
    Company("0L5Y8", "LARKHOLT CONNECTOR SYSTEMS INC"),
    Company("1MQ93", "MARROWGATE FORGE CO"),
]

DEALERS = [
    Company("2N6A1", "NETHERBY SUPPLY GROUP LLC"),
    Company("3PR54", "O'DRANNAN MILITARY SALES INC"),
    Company("4Q1Z7", "QUILLFIELD DISTRIBUTORS"),
    Company("5RU28", "RAVENSCAR INDUSTRIAL PARTS CO"),
    Company("6S4B0", "STANHOLLOW LOGISTICS INC"),
    Company("7TE69", "THORNAVEN DEFENSE SUPPLY"),
]

BUYERS = [
    Buyer("PMCA4", "Dana Whitlock", "614-555-0112", "614-555-0113"),
    Buyer("PLCB7", "Marcus Ellery", "614-555-0127", "614-555-0128"),
    Buyer("PARF2", "Renée Castellano", "804-555-0141", "804-555-0142"),
    Buyer("PARK9", "Tobias Nakamura", "804-555-0156", "804-555-0157"),
    Buyer("PHPD3", "Imani Prescott", "215-555-0163", "215-555-0164"),
    Buyer("PEPG8", "Walter O'Keane", "215-555-0178", "215-555-0179"),
]

DEPOTS = [
    "W25Z1A EASTERN DISTRIBUTION CENTER, 2001 MISSION DR, NEW CUMBERLAND PA 17070",
    "W62Z2B WESTERN DISTRIBUTION CENTER, RECEIVING WHSE 57, TRACY CA 95304",
    "SW3Z11 DISTRIBUTION DEPOT, CENTRAL RECEIVING, OKLAHOMA CITY OK 73145",
    "SW3Z17 DISTRIBUTION DEPOT, BLDG 143, NORFOLK VA 23511",
    "SW3Z19 DISTRIBUTION DEPOT, 455 BYRON ST, WARNER ROBINS GA 31098",
    "SW3Z27 DISTRIBUTION DEPOT, 10TH ST AND K AVE, TEXARKANA TX 75507",
]

MATERIALS = ["STEEL, CORROSION RESISTING", "ALUMINUM ALLOY 6061", "COPPER ALLOY", "STEEL COMP 4140",
             "RUBBER, SYNTHETIC", "TITANIUM ALLOY", "PLASTIC POLYAMIDE"]
FINISHES = ["PASSIVATE", "ANODIZE", "ZINC AND CHROMATE", "PHOSPHATE", "NONE"]
END_ITEMS = ["5-TON CARGO TRUCK", "UTILITY HELICOPTER", "60 KW GENERATOR SET", "SHIPBOARD COOLING PLANT",
             "TANKER AIRCRAFT", "ROUGH TERRAIN FORKLIFT", "WATER PURIFICATION UNIT"]
SET_ASIDES = ["no", "no", "no", "", "small business", "small business", "HUBZone", "SDVOSB"]

# The code, what it says of competition, and what it says of the technical data.
ACQUISITION_METHODS = [
    ("1G", "Suitable for competitive acquisition", "Government has the full data package"),
    ("1C", "Competitive among approved sources", "Source approval is required"),
    ("2G", "Competitive for the first time", "Government has the full data package"),
    ("3D", "Acquire directly from the actual manufacturer", "Data is not economically available"),
    ("3P", "Acquire directly from the actual manufacturer", "Data rights are proprietary"),
]

# The choices for each packaging column of the item table.
PACKAGING = {
    "qup": ["001", "001", "010", "025"],
    "pres_mthd": ["10", "31", "33", "41"],
    "clng_dry": ["1"],
    "presv_mat": ["00", "49", "XX"],
    "wrap_mat": ["00", "GB", "JA"],
    "cush_mat": ["00", "NA", "LT"],
    "cush_thk": ["0", "A", "X"],
    "unit_cont": ["BE", "D3", "ED"],
    "lvl_presv": ["A", "B"],
    "int_cont": ["00", "D3", "E5"],
    "intcontqty": ["000", "AAA", "050"],
    "opi": ["M", "O"],
    "pack_code": ["U", "Q"],
    "pack_lvl": ["B", "C"],
    "mark_acord": ["MIL-STD-129"],
    "mark_code": ["00 - No special marking", "01 - Fragile", "32 - Shelf life item"],
    "pkg_data": ["Package in accordance with MIL-STD-2073-1", "Commercial packaging per ASTM D3951"],
}

NOTES = [
    "The quantity variance is plus 0 percent and minus 0 percent. Partial shipments are not authorized "
    "without the written consent of the contracting officer.",
    "Offerors that are not the actual manufacturer shall keep, and furnish on request, documents that trace "
    "the item to the approved source. Failure to furnish them within two days may bar the quotation.",
    "Mercury or mercury compounds shall not be intentionally added to, or come in direct contact with, the "
    "hardware or supplies furnished under this order.",
    "This is a critical application item. Any change of material, process or place of manufacture shall be "
    "submitted for engineering approval before delivery.",
    "Each unit shall be marked with the stock number, the manufacturer's CAGE code and the part number. Items "
    "too small to be marked shall be bagged and tagged.",
    "Wood packaging material shall be heat treated to a core temperature of 56°C for 30 minutes and shall "
    "bear the mark of an accredited agency.",
    "Quotations for former government surplus shall state the age and condition of the material and the "
    "contract under which it was first bought.",
    "Sampling shall follow a zero-based plan. One defect in the sample is cause for rejecting the lot.",
    "Award may be made without discussions. Price, offered delivery and past performance will be weighed.",
]
