#include "quotes/quote_layouts.h"

namespace tw {

const Layout& qta_layout()
{
    static const Layout layout{
        column::integer("idnqta_qta"),
        column::time("adtime_qta"),     // Created
        column::text("qotref_qta", 15), // Reference: the quoter's CAGE code and the id
        column::text("stades_qta", 30), // Status
        column::integer("qtbcnt_qta"),  // Lines added
        column::time("sttime_qta"),     // Last change of status
    };
    return layout;
}

const Layout& qtb_layout()
{
    static const Layout layout{
        column::integer("idnqtb_qtb"),
        column::time("adtime_qtb"),    // Stored
        column::integer("idnqta_qtb"), // Its quote file

        // The item, as its notice had it
        column::integer("trn_id_qtb"),  // The item's identity
        column::text("trnref_qtb", 15), // The notice's reference
        column::integer("trnitm_qtb"),  // The number within the notice
        column::text("agency_qtb", 6), column::date("duedte_qtb"), column::text("buycod_qtb", 6),
        column::text("buynam_qtb", 30), column::text("buyfax_qtb", 12),
        column::text("yp_no_qtb", 14),                               // Purchase request
        column::text("sol_no_qtb", 30), column::text("vpn_qtb", 32), // The part number asked for
        column::text("pn_qtb", 32),                                  // The part number offered
        column::text("pn_rev_qtb", 2), column::text("mcage_qtb", 5), // Its manufacturer
        column::text("desc_qtb", 20), column::text("nsn_qtb", 16),

        // The quoter
        column::text("scage_qtb", 5), column::text("sname_qtb", 40), column::text("saddr1_qtb", 40),
        column::text("saddr2_qtb", 40), column::text("scitys_qtb", 40), column::text("szip_qtb", 10),
        column::text("sfax_qtb", 12), column::text("sphone_qtb", 12), column::text("semail_qtb", 30),
        column::text("sattn_qtb", 30), column::text("stitle_qtb", 30), column::text("staxid_qtb", 12),
        column::text("bizsiz_qtb", 1), // Business type
        column::flag("disadv_qtb"), column::flag("womown_qtb"),

        // Where the supplies are made (1) and inspected (2), and where their packaging is inspected (3)
        column::text("s1cage_qtb", 5), column::text("s1name_qtb", 40), column::text("s1city_qtb", 40),
        column::text("s2cage_qtb", 5), column::text("s2name_qtb", 40), column::text("s2city_qtb", 40),
        column::text("s3cage_qtb", 5), column::text("s3name_qtb", 40), column::text("s3city_qtb", 40),

        // The terms
        column::text("trmdes_qtb", 30),                                // Terms of payment
        column::integer("bidtyp_qtb"), column::text("p0301_qtb", 2),   // Reason for an alternate bid
        column::text("fobcod_qtb", 1), column::text("shpcty_qtb", 40), // Shipping point
        column::integer("valday_qtb"),                                 // Days for which the quote holds
        column::flag("allqty_qtb"), // For all contract lines, else for clin_qtb
        column::text("clin_qtb", 6), column::text("insmat_qtb", 1), // Place of inspection: supplies
        column::text("inspkg_qtb", 1),                              // Place of inspection: packaging
        column::flag("hazard_qtb"), column::flag("forign_qtb"), column::flag("newprt_qtb"),
        column::flag("surpls_qtb"), column::flag("rebilt_qtb"),
        column::text("qtyvpp_qtb", 8),  // Quantity variance in percent: plus
        column::text("qtyvmp_qtb", 8),  // Quantity variance in percent: minus
        column::text("baspon_qtb", 20), // Basic order number
        column::text("qmcage_qtb", 5),  // Qualified products list: manufacturer
        column::text("qscage_qtb", 5),  // Qualified products list: source
        column::text("qpltno_qtb", 20), // Qualified products list: test number

        // Up to three breaks: quantity, unit price, and days after receipt of order
        column::flag("dly_ar_qtb"),    // Delivery "as required"
        column::text("qty_ui_qtb", 2), // Unit of measure
        column::integer("solqty_qtb"), // The quantity asked for
        column::integer("qty1_qtb"), column::integer("qty2_qtb"), column::integer("qty3_qtb"),
        column::number("up1_qtb", 12, 4), column::number("up2_qtb", 12, 4), column::number("up3_qtb", 12, 4),
        column::integer("aro1_qtb"), column::integer("aro2_qtb"), column::integer("aro3_qtb"),

        // The notes
        column::memo("gennte_qtb"), // General notes, or the extension text that holds them
        column::memo("pkgnte_qtb"), // Packaging notes

        // Completed, sent, acknowledged
        column::flag("done_qtb"), column::time("dntime_qtb"), column::flag("sent_qtb"),
        column::time("sntime_qtb"), column::text("ackdes_qtb", 30), column::time("aktime_qtb"),

        // Columns that the oldest tables lack
        column::text("qrefno_qtb", 20),                                // The quoter's own reference
        column::text("orgtyp_qtb", 2), column::text("popnam_qtb", 30), // Parent company
        column::text("poptin_qtb", 16),                                // Its taxpayer number
        column::text("qplsid_qtb", 20),                                // Qualified products list: service
        column::text("sub_eo_qtb", 2),                                 // Equal opportunity
        column::text("sub_aa_qtb", 2),                                 // Affirmative action
        column::text("cuntor_qtb", 30),                                // Country of origin
        column::text("abpfun_qtb", 30), // Where an alternate was furnished before
        column::text("hlqs_qtb", 30),   // Higher-level quality system
        column::text("adclin_qtb", 3),  // Additive contract line
        column::text("idpo_qtb", 2),    // Quoting As

        // Columns that the retrofits add
        column::text("hubzsb_qtb", 2),   // HUBZone small business
        column::text("altadr_qtb", 2),   // Alternative disputes resolution
        column::text("chlbor_qtb", 2),   // Forced child labour
        column::text("intnte_qtb", 240), // Notes for internal use
    };
    return layout;
}

const Layout& qb2_columns()
{
    static const Layout layout{
        column::integer("idnk11_qb2"),
        column::integer("idnsrc_qb2"),  // The line that the row started from, or 0
        column::text("systat_qb2", 20), // "1st use" or "in use"
        column::text("qty1hd_qb2", 10), // Headings of the three quantities
        column::text("qty2hd_qb2", 10), column::text("qty3hd_qb2", 10),
        column::text("w3isok_qb2", 3),                             // "yes": the Internet may be used
        column::number("estval_qb2", 12, 2),                       // The item's estimated value
        column::integer("msgcod_qb2"),                             // The reminder: 1 asks for attention
        column::memo("msgtxt_qb2"), column::text("defalt_qb2", 3), // "yes": also store as the default line

        // From the bid board, but for sol_ui_qb2 and classa_qb2
        column::text("bqs_ok_qb2", 3), // "yes": it gave a base quantity
        column::integer("basqty_qb2"),
        column::integer("optqty_qb2"), // Option quantity
        column::integer("fatqty_qb2"), // First articles and other alternate lines
        column::text("fobcod_qb2", 1), column::text("inspcd_qb2", 1),
        column::text("hlqsin_qb2", 1),  // Quality system required
        column::text("idsind_qb2", 1),  // Item description indicator
        column::text("sol_ui_qb2", 2),  // The item's unit of measure
        column::text("pbaifl_qb2", 1),  // Price-break indicator
        column::text("busflg_qb2", 1),  // Buy American flag
        column::text("nf1flg_qb2", 1),  // Trade-agreement flag
        column::text("classa_qb2", 32), // Part class
    };
    return layout;
}

const Layout& bcy_columns()
{
    static const Layout layout{
        column::text("procod_bcy", 1),  // Product offered
        column::integer("snowqt_bcy"),  // Only older texts carry it
        column::text("qt_4cg_bcy", 5),  // The CAGE code quoted as
        column::text("nf1cod_bcy", 2),  // End-product code
        column::text("bunfco_bcy", 25), // Foreign country
        column::text("nf1_cc_bcy", 2),  // Country code
        column::text("dferfl_bcy", 1),  // Duty-free entry requested
        column::text("dffsuc_bcy", 1),  // Foreign supplies in the US
        column::text("dfrdpc_bcy", 1),  // Duty paid
        column::text("dfdrpa_bcy", 15), // Duty amount
        column::text("custm1_bcy", 30), // Custom choices, never stored
        column::text("custm2_bcy", 30), column::text("custm3_bcy", 30),
        column::text("minqty_bcy", 8), // Minimum order quantity
        column::memo("bd9tab_bcy"),    // Table text of the quoted contract lines
        column::memo("bdatab_bcy"),    // Table text of the price breaks
        column::memo("pnotes_bcy"),    // Remarks on the part number
        column::memo("gennte_bcy"),    // General notes
        column::memo("pkgnte_bcy"),    // Packaging notes
    };
    return layout;
}

} // namespace tw
