// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { REPORT_ORDER, resolveReportId, type ReportId } from "../model";
import { testData } from "../model/testBoard";
import { registerReport } from "../registry";
import { ReportsWindow } from "./ReportsWindow";

const t = testRoot();
const data = testData(
  [
    { title: "Dawn", words: 40, loc: "Quay", chars: ["Ann"] },
    { title: "Dusk", curve: 0.2 },
  ],
  {},
  {
    plantPayoffs: [{ id: "p", name: "Gun", plantedAt: 0, status: "open" }],
  },
);

function draw(report: ReportId = "health") {
  const props = { onReport: vi.fn(), onClose: vi.fn(), onOpenBeat: vi.fn() };
  act(() => t.root.render(<ReportsWindow data={data} report={report} {...props} />));
  return props;
}

const click = (el: Element | null) => act(() => void (el as HTMLElement).click());
const key = (k: string) => act(() => void window.dispatchEvent(new KeyboardEvent("keydown", { key: k, bubbles: true })));
const byText = (sel: string, text: string) => [...document.querySelectorAll(sel)].find((e) => e.textContent?.includes(text)) ?? null;

describe("ReportsWindow", () => {
  it("lists every report in the rail in canonical order, with the open loops on Plot Threads", () => {
    draw();
    const ids = [...document.querySelectorAll("[data-report]")].map((b) => b.getAttribute("data-report"));
    expect(ids).toEqual([...REPORT_ORDER]);
    expect(ids.indexOf("craft")).toBeLessThan(ids.indexOf("structure"));
    expect(document.querySelector('[data-report="threads"] .qm-rp-badge')?.textContent).toBe("1");
  });

  it.each([["health"], ["nonsense"], [""], [null]])("opens Story Health for %j", (id) => expect(resolveReportId(id)).toBe("health"));

  it("closes the drawer on the first Esc and the window on the second", () => {
    const props = draw("locations");
    click(byText(".qm-rp-scene", "Quay"));
    expect(document.querySelector(".qm-rp-drawer")?.textContent).toContain("Dawn");
    key("Escape");
    expect(document.querySelector(".qm-rp-drawer")).toBeNull();
    expect(props.onClose).not.toHaveBeenCalled();
    key("Escape");
    expect(props.onClose).toHaveBeenCalledOnce();
  });

  it("hands the drawer's slot to the Beat Writer", () => {
    const props = draw("locations");
    click(byText(".qm-rp-scene", "Quay"));
    click(byText("button", "Open in Beat Writer"));
    expect(props.onOpenBeat).toHaveBeenCalledWith(0);
  });

  it("opens the help box of an empty report and of one not built yet, and keeps it closed otherwise", () => {
    draw("chronology");
    expect(document.querySelector(".qm-rp-help")?.classList.contains("is-open")).toBe(true);
    draw("dialogue");
    expect(document.querySelector(".qm-rp-help")?.classList.contains("is-open")).toBe(false);
    expect(document.querySelector(".qm-rp-tile-label")?.textContent).toBe("Book is dialogue");
    draw("chapters");
    expect(document.querySelector(".qm-rp-help")?.classList.contains("is-open")).toBe(false);
    // The populate lines' marks become bold text, never markup of their own.
    draw("locations");
    click(document.querySelector(".qm-rp-help-toggle"));
    expect([...document.querySelectorAll(".qm-rp-help-blocks li b")].map((b) => b.textContent)).toEqual(["location"]);
    expect(document.querySelector(".qm-rp-help-blocks li")?.textContent).toBe("Assign a location to each scene on the board.");
  });

  it("draws a report registered by its owner in place of the empty state", () => {
    const stop = registerReport("record", () => <p className="owned">Record here</p>);
    draw("record");
    expect(document.querySelector(".owned")?.textContent).toBe("Record here");
    act(() => stop());
    expect(document.querySelector(".owned")).toBeNull();
  });

  it("keeps Save as PDF off on the comparison", () => {
    draw("diff");
    const save = byText("button", "Save as PDF") as HTMLButtonElement;
    expect([save.disabled, save.title]).toEqual([true, "Comparison is on-screen only"]);
  });
});
