import { describe, expect, it } from "vitest";
import { computeCastZones, emptyCharOrder, type CharOrder } from "../../model";
import { castRows, chooseTier, tierMenu, tierTitle } from "./castRows";

const counts: Record<string, number> = { Ada: 10, Bram: 9, Cora: 5, Dov: 4, Edda: 1 };
const cast = Object.keys(counts);
const countOf = (n: string) => counts[n] ?? 0;
const zonesOf = (order: CharOrder) => computeCastZones(order, cast, countOf);
const rowText = (order: CharOrder) =>
  castRows(order.mode, cast, zonesOf(order)).map((r) => (r.kind === "heading" ? `# ${r.label}` : `${r.name}:${r.tier}`));

describe("castRows", () => {
  it("lists the tiers under their headings, marking protagonists chosen automatically", () => {
    expect(rowText(emptyCharOrder())).toEqual([
      "# Protagonists · automatic",
      "Ada:protagonist",
      "Bram:protagonist",
      "# Secondary",
      "Cora:secondary",
      "Dov:secondary",
      "# Extras",
      "Edda:extras",
    ]);
  });

  it("heads hand-chosen protagonists plainly and leaves empty tiers out", () => {
    const order = { ...emptyCharOrder(), protagonists: ["Edda"] };
    expect(rowText(order).filter((r) => r.startsWith("#"))).toEqual(["# Protagonists", "# Main", "# Secondary"]);
    expect(rowText(order)[1]).toBe("Edda:protagonist");
  });

  it("lists the cast alphabetically without tiers in A-Z mode", () => {
    expect(castRows("alpha", ["bo", "Al", "Cy"], zonesOf(emptyCharOrder())).map((r) => (r.kind === "name" ? r.name : r.label))).toEqual([
      "Al",
      "bo",
      "Cy",
    ]);
  });
});

describe("tier menu", () => {
  it("ticks Automatic for a name placed from its count and its tier for one placed by hand", () => {
    const auto = tierMenu("Cora", zonesOf(emptyCharOrder()));
    expect(auto.filter((i) => i.ticked).map((i) => i.choice)).toEqual(["automatic"]);
    const placed = { ...emptyCharOrder(), zones: { main: [], secondary: [], extras: ["Cora"] } };
    expect(
      tierMenu("Cora", zonesOf(placed))
        .filter((i) => i.ticked)
        .map((i) => i.choice),
    ).toEqual(["extras"]);
    expect(tierTitle("Cora", zonesOf(placed))).toBe("Extras, set by you. Click to choose a role.");
    expect(tierTitle("Cora", zonesOf(emptyCharOrder()))).toBe("Secondary, from the number of scenes they're in. Click to choose a role.");
  });

  it("refuses a fourth protagonist but not a menu for one of the three", () => {
    const three = { ...emptyCharOrder(), protagonists: ["Ada", "Bram", "Cora"] };
    const dov = tierMenu("Dov", zonesOf(three)).find((i) => i.choice === "protagonist")!;
    expect(dov).toMatchObject({ disabled: true, title: "There are already 3 protagonists." });
    expect(tierMenu("Ada", zonesOf(three)).find((i) => i.choice === "protagonist")!.disabled).toBe(false);
    expect(chooseTier(three, "Dov", "protagonist", cast, countOf)).toEqual(three);
  });

  it.each([
    ["protagonist", (o: CharOrder) => o.protagonists, ["Ada", "Bram", "Dov"]],
    ["extras", (o: CharOrder) => o.zones.extras, ["Dov"]],
  ] as const)("choosing %s stores the name there", (choice, read, want) => {
    expect(read(chooseTier(emptyCharOrder(), "Dov", choice, cast, countOf))).toEqual(want);
  });

  it("gives a hand-placed name back to its count with Automatic", () => {
    const placed = chooseTier(emptyCharOrder(), "Dov", "main", cast, countOf);
    const back = chooseTier(placed, "Dov", "automatic", cast, countOf);
    expect(zonesOf(back).auto.has("Dov")).toBe(true);
  });
});
