import { describe, expect, it } from "vitest";
import { addZone, normaliseZones, renameZone } from "./storyZones";

describe("normaliseZones", () => {
  it("keeps good zones and drops what cannot be one", () => {
    const zones = normaliseZones([
      { id: "zone-1", name: " The Trial ", color: "#3b82f6", sortKey: 20 },
      { id: "zone-1", name: "again" },
      { name: "no id" },
      "text",
      null,
      { id: "zone-2", sortKey: "x" },
    ]);
    expect(zones).toEqual([
      { id: "zone-1", name: "The Trial", color: "#3b82f6", sortKey: 20 },
      { id: "zone-2", name: "", color: "#bfddf0", sortKey: 20 },
    ]);
  });

  it.each([[undefined], [{}], ["zones"]])("reads %j as no zones", (v) => {
    expect(normaliseZones(v)).toEqual([]);
  });
});

describe("adding and renaming zones", () => {
  it("adds after the highest sort key, in the first free colour, with a fresh id", () => {
    const first = addZone([], "  The Trial ", 1000);
    expect(first).toEqual([{ id: "zone-1000", name: "The Trial", color: "#e7e1b1", sortKey: 10 }]);
    const second = addZone([{ ...first[0], sortKey: 45 }], "Summer", 1000);
    expect(second[1]).toEqual({ id: "zone-1000-2", name: "Summer", color: "#bfddf0", sortKey: 55 });
  });

  it("adds nothing for a blank name and keeps the old name for a blank rename", () => {
    const zones = addZone([], "A", 1);
    expect(addZone(zones, "   ", 2)).toEqual(zones);
    expect(renameZone(zones, zones[0].id, " ")).toEqual(zones);
    expect(renameZone(zones, zones[0].id, " B ")[0].name).toBe("B");
  });
});
