/*
 * Checks the extruder and profile texts that a report header shows for the ids stored in a job.
 * Each EditorContext is built from SQL and supplies the catalogue, the job and a message recorder.
 * The first test changes the job's ids row by row and asks for the whole header, while the second
 * calls the two lookups directly on a catalogue without tables.
 */
#include <gtest/gtest.h>

#include "../window/EditorContext.h"
#include "app/Constants.h"
#include "report/ReportTexts.h"

namespace {

// Producer 6 is set apart by CAT 'N' and profile 204 by PR_ELIMINATO 'S'. Row 905 has the same
// flags as 201, so these columns do not explain its empty text.
const char* const PROFILES
    = "CREATE TABLE T_PROFILE_PRODUCERS (ID INTEGER PRIMARY KEY, NAME TEXT, CAT TEXT);"
      "INSERT INTO T_PROFILE_PRODUCERS VALUES (1, 'Generico', 'S'), (2, 'Arvenna & C.', 'S'), (6, 'Ritirato', 'N');"
      "CREATE TABLE T_PROFILES (ID INTEGER PRIMARY KEY, PROFILE_PRODUCER_ID INTEGER, DESCRIPTION TEXT, "
      "PR_ELIMINATO TEXT, CAT TEXT);"
      "INSERT INTO T_PROFILES VALUES (101, 1, 'Profilo generico', 'N', 'S'), (201, 2, 'AV 45', 'N', 'S'),"
      "(204, 2, 'AV 40 fuori produzione', 'S', 'S'), (905, 2, 'Nascosto', 'N', 'S'), (601, 6, 'RT 1', 'N', 'S');";

} // namespace

TEST(ReportTexts, WhatTheMainFrameWouldShow)
{
    EditorContext context(PROFILES);
    struct Case {
        int extruder;
        int profile;
        const char* extruderText;
        const char* profileText;
    } cases[] = {
        {2, 201, "Arvenna & C.", "AV 45"},
        {NO_EXTRUDER, 201, "Non specificato", ""},
        {2, 204, "Arvenna & C.", ""},     // withdrawn profile
        {2, 905, "Arvenna & C.", ""},     // never offered
        {2, 101, "Arvenna & C.", ""},     // another extruder's profile
        {1, 101, "", "Profilo generico"}, // the extruder is not listed, its profiles still are
        {6, 601, "", "RT 1"},
        {-1, 201, "", ""},
        {0, 201, "", ""},
        {2, -1, "Arvenna & C.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.extruder << "/" << c.profile);
        context.job.Estrusore = c.extruder;
        context.job.Profilo = c.profile;
        const ReportHeader header = ReportHeaderFor(context.catalogue, context.job, "Ditta");
        EXPECT_EQ(header.extruder, c.extruderText);
        EXPECT_EQ(header.profile, c.profileText);
        EXPECT_EQ(header.company, "Ditta");
    }
    // Nothing clears the recorder in the loop, so an unknown or mismatched id must give an empty
    // text without a message.
    EXPECT_EQ(context.messages.Transcript(), "");
}

TEST(ReportTexts, ACatalogueErrorIsReportedAndLeavesTheTextsEmpty)
{
    EditorContext context(""); // no extruder or profile tables at all
    EXPECT_EQ(ExtruderText(context.catalogue, 2), "");
    EXPECT_EQ(ExtruderText(context.catalogue, NO_EXTRUDER), "Non specificato");
    EXPECT_EQ(ProfileText(context.catalogue, 2, 201), "");
    // The count covers all three calls above.
    EXPECT_EQ(context.messages.Messages().size(), 3u) << context.messages.Transcript();
}
