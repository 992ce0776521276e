/*
 * Checks a window and a job as plain values: what a fresh one holds, that a copied window is
 * independent of its source, and how a job's list shifts when windows are removed or replaced.
 */
#include <gtest/gtest.h>

#include "document/Commessa.h"

TEST(Records, DefaultsAndValueCopies)
{
    const CSerramento w;
    EXPECT_EQ(w.FinituraCernieraID, -1);
    EXPECT_EQ(w.CodiceComandoID, -1);
    EXPECT_EQ(w.FinituraComandoID, -1);
    EXPECT_EQ(w.FerrogliereID, -1);
    EXPECT_EQ(w.PalettoID, -1);
    // These start at 0, unlike the ids above, which start at -1.
    EXPECT_EQ(w.Quantita + w.LarghezzaAnta + w.AltezzaAnta + w.TipoCerniera + w.NRostriAntiEffrazione, 0);
    EXPECT_FALSE(w.Kit6PuntiChiusura || w.Kit8PuntiChiusura || w.AltCremMartInf350 || w.AltCremonese300);

    CSerramento source;
    source.Articoli.emplace_back("A", "", "d", 1, "", 2);
    CSerramento copy = source;
    // The article list is copied along with the window, not shared, so "B" must not show in the
    // source.
    copy.Articoli[0].Codice = "B";
    EXPECT_EQ(source.Articoli[0].Codice, "A");

    const CCommessa job;
    EXPECT_EQ(job.Estrusore, -1);
    EXPECT_EQ(job.Profilo, -1);
    EXPECT_FALSE(job.Modificata);
}

TEST(Records, RemoveSerramentoIgnoresAnIndexPastTheEnd)
{
    CCommessa job;
    CSerramento w;
    w.Nome = "only";
    job.AddSerramento(w);
    job.RemoveSerramento(1);
    EXPECT_EQ(job.Serramenti.size(), 1u);
    job.RemoveSerramento(0);
    EXPECT_TRUE(job.Serramenti.empty());

    for (const char* name : {"a", "b", "c"}) {
        w.Nome = name;
        job.AddSerramento(w);
    }
    // Taking b out of a, b, c closes the gap: c moves from index 2 to index 1.
    job.RemoveSerramento(1);
    ASSERT_EQ(job.Serramenti.size(), 2u);
    EXPECT_EQ(job.Serramenti[1].Nome, "c");
    w.Nome = "z";
    job.ReplaceSerramento(0, w);
    EXPECT_EQ(job.Serramenti[0].Nome, "z");
}
