import { describe, expect, it } from "vitest";
import { newLocationProfile, type LocationProfile } from "../../model";
import { entriesByField, profileOf, withNewEntry, withReferencePhotos, withoutEntry, withoutReferencePhoto } from "./profileEdits";

const pic = (n: number) => `data:image/webp;base64,${n}`;

describe("notebook edits", () => {
  it("adds an entry with its text trimmed, and nothing for a blank text", () => {
    const p = withNewEntry(newLocationProfile(), "rules", "  No fires after dark ", "1-a");
    expect(p.entries).toEqual([
      { id: "1-a", field: "rules", text: "No fires after dark", sceneRefs: [], sceneRefStacks: [], sceneRefUids: [], sceneRefBoardIds: [] },
    ]);
    expect(withNewEntry(p, "rules", "   ")).toBe(p);
  });

  it("groups entries in the order of the field table", () => {
    let p = newLocationProfile();
    p = withNewEntry(p, "outsiders", "Gulls", "1");
    p = withNewEntry(p, "purpose", "Trade", "2");
    p = withNewEntry(p, "outsiders", "Tax men", "3");
    expect(entriesByField(p.entries).map((g) => [g.field.id, g.entries.map((e) => e.id)])).toEqual([
      ["purpose", ["2"]],
      ["outsiders", ["1", "3"]],
    ]);
    expect(withoutEntry(p, "1").entries.map((e) => e.id)).toEqual(["2", "3"]);
  });

  it("keeps 2 of 5 new photos on a gallery of 22 and says so", () => {
    const p: LocationProfile = { ...newLocationProfile(), gallery: Array.from({ length: 22 }, (_, i) => pic(i)) };
    const out = withReferencePhotos(p, [100, 101, 102, 103, 104].map(pic));
    expect(out.profile.gallery).toHaveLength(24);
    expect(out.message).toBe("A place can hold 24 reference photos, so only the first 2 were added.");
  });

  it("clears the main photo when the removed reference photo was it", () => {
    const p: LocationProfile = { ...newLocationProfile(), photo: pic(1), gallery: [pic(0), pic(1)] };
    expect(withoutReferencePhoto(p, 1)).toEqual({ ...p, photo: null, gallery: [pic(0)] });
    expect(withoutReferencePhoto(p, 0).photo).toBe(pic(1));
  });

  it("reads a notebook kept under a name like __proto__", () => {
    const profiles = Object.create(null) as Record<string, LocationProfile>;
    profiles["__proto__"] = { ...newLocationProfile(), notes: "kept" };
    expect(profileOf(profiles, "__proto__").notes).toBe("kept");
    expect(profileOf(profiles, "toString")).toEqual(newLocationProfile());
  });
});
