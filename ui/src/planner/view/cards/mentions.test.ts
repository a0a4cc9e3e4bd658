import { describe, expect, it } from "vitest";
import { mentionSuggestions, type MentionInput } from "./mentions";

const base: MentionInput = {
  title: "",
  synopsis: "",
  knownChars: ["Mara Holt", "Tomas", "Ilse", "Brother Anselm", "Ed"],
  cardChars: [],
  knownLocations: ["The inn", "Pass of Saint Gotthard"],
  location: null,
  dismissed: new Set(),
};

describe("names a card mentions", () => {
  it.each<[string, Partial<MentionInput>, { chars: string[]; locations: string[] }]>([
    ["a character by the first word of the name", { synopsis: "Mara finds the letter." }, { chars: ["Mara Holt"], locations: [] }],
    ["…or that word in capitals", { title: "MARA AT THE WELL" }, { chars: ["Mara Holt"], locations: [] }],
    ["not inside another word", { synopsis: "Edith and Marathon." }, { chars: [], locations: [] }],
    ["not one the card already has", { synopsis: "Tomas and Ilse.", cardChars: ["Tomas"] }, { chars: ["Ilse"], locations: [] }],
    ["not one dismissed", { synopsis: "Tomas and Ilse.", dismissed: new Set(["Ilse"]) }, { chars: ["Tomas"], locations: [] }],
    [
      "at most four",
      { synopsis: "Mara, Tomas, Ilse, Brother and Ed." },
      { chars: ["Mara Holt", "Tomas", "Ilse", "Brother Anselm"], locations: [] },
    ],
    [
      "a name that starts with an article by its next word",
      { knownChars: ["The innkeeper"], synopsis: "The road, and the innkeeper's ledger." },
      { chars: ["The innkeeper"], locations: [] },
    ],
    ["…and not by the article", { knownChars: ["The innkeeper"], title: "The letter" }, { chars: [], locations: [] }],
    ["a place by its whole name", { synopsis: "They reach The inn at dusk." }, { chars: [], locations: ["The inn"] }],
    ["no place for a card that has one", { synopsis: "They reach The inn.", location: "Home" }, { chars: [], locations: [] }],
  ])("%s", (_name, input, expected) => {
    expect(mentionSuggestions({ ...base, ...input })).toEqual(expected);
  });
});
