import { describe, expect, it } from "vitest";
import { castChipOrder, visibleChips } from "./castChips";

describe("character chips", () => {
  const cast = ["Zed", "anna", "Mara", "Tomas", "Bo", "Cy", "Dee", "Eli"];

  it("orders by the cast rank, then the unranked by name; by name alone without a rank", () => {
    expect(castChipOrder(cast, ["Mara", "Tomas", "Ghost"])).toEqual(["Mara", "Tomas", "anna", "Bo", "Cy", "Dee", "Eli", "Zed"]);
    expect(castChipOrder(cast, null)).toEqual(["anna", "Bo", "Cy", "Dee", "Eli", "Mara", "Tomas", "Zed"]);
  });

  it("shows six and every chosen one, then the rest when expanded", () => {
    const order = castChipOrder(cast, null);
    expect(visibleChips(order, ["Zed"], false)).toEqual({ shown: ["anna", "Bo", "Cy", "Dee", "Eli", "Mara", "Zed"], more: 1 });
    expect(visibleChips(order, [], true)).toEqual({ shown: order, more: 0 });
    expect(visibleChips(order, ["Gone"], false).shown).toContain("Gone");
  });
});
