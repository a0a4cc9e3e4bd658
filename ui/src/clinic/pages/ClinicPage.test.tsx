// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../kit/testing/testRoot";
import { ClinicPage } from "./ClinicPage";
import { clickButton, json, recordingFetch, renderPage, settle } from "./testing/renderPage";

const t = testRoot();

const PROBLEMS = [
  {
    id: "1",
    slug: "sagging-middle",
    title: "Sagging middle",
    description: "x".repeat(151),
    groupName: "Story",
    groupOrder: 1,
    techniqueCount: 3,
  },
  {
    id: "2",
    slug: "same-voice",
    title: "Same voice",
    description: "Everyone sounds alike.",
    groupName: "Prose",
    groupOrder: 0,
    techniqueCount: 1,
  },
];

describe("the Clinic", () => {
  it("lists the problems under their headings, each leading to its prescription", async () => {
    const { fetch } = recordingFetch((path) => (path === "/api/clinic" ? { data: PROBLEMS } : null));
    await renderPage(t, fetch, <ClinicPage pathname="/clinic" search="" />);
    expect([...t.host.querySelectorAll(".qm-clinic-group h3")].map((h) => h.textContent)).toEqual(["Prose", "Story"]);
    const cards = [...t.host.querySelectorAll<HTMLAnchorElement>(".qm-clinic-card")];
    expect(cards.map((c) => c.getAttribute("href"))).toEqual(["/clinic?problem=same-voice", "/clinic?problem=sagging-middle"]);
    expect(cards[1]!.querySelector(".qm-clinic-card-text")?.textContent).toBe(`${"x".repeat(150)}...`);
    expect(cards[1]!.querySelector(".qm-clinic-card-foot")?.textContent).toBe("3 Techniques →");
  });

  it.each([
    { name: "a failed reply", reply: () => json({ error: "Clinic offline." }, 500), message: "Clinic offline." },
    { name: "a reply without a list", reply: () => json({ data: {} }), message: "Unexpected response from server." },
  ])("shows the message of $name and tries again", async ({ reply, message }) => {
    let calls = 0;
    const { fetch } = recordingFetch(() => (++calls === 1 ? reply() : { data: PROBLEMS }));
    await renderPage(t, fetch, <ClinicPage pathname="/clinic" search="" />);
    expect(t.host.querySelector('[role="alert"]')?.textContent).toContain("Unable to load the clinic. Please try refreshing the page.");
    expect(t.host.querySelector('[role="alert"]')?.textContent).toContain(message);
    await clickButton(t.host, "Try again");
    await settle();
    expect(t.host.querySelectorAll(".qm-clinic-card")).toHaveLength(2);
  });

  it("prescribes the problem's techniques, and opens one in the modal", async () => {
    const tech = (id: number) => ({ id, techniqueNumber: `T${id}`, name: `Technique ${id}`, definition: "", categoryName: "Irony" });
    const { asked, fetch } = recordingFetch((path) => {
      if (path === "/api/clinic/same-voice")
        return { data: { problem: { title: "Same voice", description: "Alike." }, techniques: [tech(4)] } };
      if (path === "/api/techniques/4") return { data: { ...tech(4), storyStage: "Polishing" } };
      return null;
    });
    await renderPage(t, fetch, <ClinicPage pathname="/clinic" search="?problem=same-voice" />);
    expect(t.host.querySelector(".qm-clinic-rx h2")?.textContent).toBe("Same voice");
    expect(t.host.querySelector(".qm-count-line")?.textContent).toBe("1 technique prescribed");
    await act(async () => t.host.querySelector<HTMLElement>(".qm-lib-tile")!.click());
    await settle();
    expect(asked).toContain("/api/techniques/4");
    expect(t.host.querySelector(".qm-lib-modal .qm-full-title")?.textContent).toBe("Technique 4");
  });
});
