// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { StagePage } from "./StagePage";
import { clickButton, recordingFetch, renderPage } from "./testing/renderPage";

const t = testRoot();

const tech = (id: number, lensName: string, categoryName: string, difficultyTier = "Beginner") => ({
  id,
  name: `Technique ${id}`,
  techniqueNumber: `D-${id}`,
  definition: "",
  categoryName,
  lensName,
  difficultyTier,
});

const STAGE = {
  data: {
    tierTotals: { All: 3, Beginner: 2, Advanced: 1 },
    techniques: [
      tech(1, "Narrative Architecture", "Thematic Engine"),
      tech(2, "Scene Function", "Scene Energy"),
      tech(3, "Atmosphere and Mood", "Atmosphere", "Advanced"),
    ],
    lensGroups: [
      { lensName: "Narrative Architecture", color: null, categories: [{ id: 1, name: "Thematic Engine" }] },
      { lensName: "Scene Function", color: "#6b7280", categories: [{ id: 2, name: "Scene Energy" }] },
    ],
    stageTechniquesTotal: 3,
  },
};

const answering = recordingFetch((path) => (path === "/api/quillmere/development" ? STAGE : null));
const summary = () => t.host.querySelector(".qm-stage-summary .qm-count-line")?.textContent;
const names = () => [...t.host.querySelectorAll(".qm-lib-tile")].map((e) => e.getAttribute("aria-label"));

describe("a stage page", () => {
  it("narrows to a goal's families, and closing Solutions clears the goals", async () => {
    await renderPage(t, answering.fetch, <StagePage pathname="/quillmere/development" search="" />);
    expect(summary()).toBe("3 techniques");
    await clickButton(t.host, "Solutions");
    await clickButton(t.host, "Plant seeds for later payoffs");
    expect(names()).toEqual(["Technique 1", "Technique 3"]);
    expect(summary()).toBe("2 techniques · Solutions");
    expect(t.host.querySelector(".qm-drop-note")?.textContent).toBe("Showing techniques relevant to: Plant seeds for later payoffs");
    await clickButton(t.host, "Solutions");
    expect(summary()).toBe("3 techniques");
    await clickButton(t.host, "Solutions");
    expect(t.host.querySelectorAll(".qm-goal.is-on")).toHaveLength(0);
  });

  it("links the current category's chip back to the page without it", async () => {
    await renderPage(t, answering.fetch, <StagePage pathname="/quillmere/development" search="?category=Thematic%20Engine" />);
    const chips = [...t.host.querySelectorAll<HTMLAnchorElement>(".qm-stage-chip")].map((a) => [a.textContent, a.getAttribute("href")]);
    expect(chips).toEqual([
      ["Thematic Engine", "/quillmere/development"],
      ["Scene Energy", "/quillmere/development?category=Scene%20Energy"],
    ]);
    expect(summary()).toBe("1 technique in Thematic Engine");
  });

  it("offers another difficulty when one empties the category", async () => {
    await renderPage(t, answering.fetch, <StagePage pathname="/quillmere/development" search="?category=Atmosphere" />);
    expect(t.host.querySelector('[role="radiogroup"][aria-label="Difficulty"]')?.textContent).toBe(
      "All (3)Beginner (2)Intermediate (0)Advanced (1)",
    );
    await clickButton(t.host, "Beginner (2)");
    expect(t.host.querySelector(".qm-empty-note")?.textContent).toContain("No Beginner techniques in this category.");
    await clickButton(t.host, "Try Advanced (1) →");
    expect(names()).toEqual(["Technique 3"]);
  });

  it("draws nothing for a slug that is no stage", async () => {
    await renderPage(t, answering.fetch, <StagePage pathname="/quillmere/Development" search="" />);
    await act(async () => {});
    expect(t.host.textContent).toBe("");
  });
});
