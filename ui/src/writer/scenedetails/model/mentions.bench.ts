// The Beat Writer looks for mentions once typing pauses, over the title,
// synopsis and the whole prose; a long beat and a large cast must stay well
// inside an idle slice. Run with `npx vitest bench --run src/writer/scenedetails`.
import { bench, describe } from "vitest";
import { MentionFinder, sceneMentions } from "./mentions";

const CAST = Array.from({ length: 300 }, (_, i) => ({
  name: `Name${i.toString(36)}x Surname${i}`,
  aliases: i % 3 === 0 ? [`the Captain ${i}`, `Nick${i}`] : [],
}));
const PLACES = Array.from({ length: 100 }, (_, i) => (i % 2 ? `Harbour Wall ${i}` : `Town${i}`));
const SENTENCE = "Mara watched the gulls wheel over the harbour wall while Namezx checked the ropes, and Town4 lay grey. ";
// About 10,000 words.
const PROSE = SENTENCE.repeat(560);

let salt = 0;
const finder = new MentionFinder({ chars: CAST, locations: PLACES, objects: [] });
const scene = { chars: [], location: null, objects: [], dismissed: new Set<string>() };

describe("mentions in the prose", () => {
  // A new suffix each run, so the cache never answers.
  bench("10,000-word beat, 300 characters and 100 places", () => {
    sceneMentions(finder.find(`${PROSE}${salt++}`), scene);
  });
});
