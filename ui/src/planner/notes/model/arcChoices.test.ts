import { describe, expect, it } from "vitest";
import { arcChoices } from "./arcChoices";

describe("arcChoices", () => {
  it("names each arc by its own field, grouped by kind, and skips what is not an arc", () => {
    const out = arcChoices({
      plantPayoffs: [{ id: "p1", name: "The knife" }, null, { name: "no id" }],
      storyQuestions: [
        { id: "q1", text: "Who cut the line?" },
        { id: "q2", text: " " },
      ],
      knowledgeItems: "not a list",
    });
    expect(out).toEqual([
      { ref: "sq:q1", label: "Who cut the line?", group: "Story questions" },
      { ref: "sq:q2", label: "q2", group: "Story questions" },
      { ref: "pp:p1", label: "The knife", group: "Plants and payoffs" },
    ]);
  });
});
