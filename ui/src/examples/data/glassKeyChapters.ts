// The Glass Key: a short noir written for this application. Mira Kessler
// takes the case of a glassmaker found dead in his locked workshop with a key
// of glass in his hand; her half-brother Felix, the dead man's apprentice,
// has a thread of his own that the last chapters bring home.

import type { ChapterRecord } from "../model/chapterBoard";

export const MIRA = "Mira Kessler";
export const FELIX = "Felix Arden";
export const LOTTE = "Lotte Brandt";
export const CRANE = "Silas Crane";
export const HALE = "Inspector Hale";

const CASE = "Mira's Case";
const THREAD = "Felix's Thread";
const ACT_1 = "Act I: The Hire";
const ACT_2 = "Act II: The Harbour";
const ACT_3 = "Act III: The Break";

export const GLASS_KEY_CHAPTERS: ChapterRecord[] = [
  {
    title: "The Locked Workshop",
    track: CASE,
    act: ACT_1,
    stage: "The Crime",
    color: "#64748b",
    guide: 0.3,
    date: "1951-11-03",
    purpose: { goal: "Take a case she can afford to turn down", conflict: "The widow pays too well", outcome: "Mira says yes" },
    swt: { s: "Acceleration", w: "Medium", t: 3 },
    beats: [
      {
        title: "A Widow at the Door",
        status: "draft2+done",
        chars: [MIRA, LOTTE],
        location: "Mira's Office",
        synopsis: "Lotte Brandt hires Mira to find out who killed her husband.",
        prose: `The rain had been at the window since noon, and the woman who came in with it kept her gloves on. She sat without being asked and put an envelope on the desk, thick enough to stand up by itself.

"My husband made glass for forty years," said Lotte Brandt. "On Thursday he locked himself in his workshop and did not come out. The police say his heart. I say someone helped it."

Mira looked at the envelope and then at the gloves. It was a warm night for November. "Why me?"

"Because you will not be polite to anyone," the widow said, and that was true enough to be a reason.`,
      },
      {
        title: "The Key in His Hand",
        status: "draft2",
        chars: [MIRA, HALE],
        location: "Brandt's Workshop",
        synopsis: "Hale shows Mira the locked room and the glass key found in the dead man's fist.",
        prose: `Inspector Hale let her in because he was tired and because the case was closed. The workshop smelled of cold ash. The door had been bolted from inside; the only window was painted shut.

"He was holding this." Hale opened his palm. The key was clear glass, no longer than a finger, its teeth cut as fine as frost. "Fits nothing in the building. We tried."

Mira turned it to the lamp. Something pale was rolled up inside the bow, too small to read. She gave it back and said nothing, and Hale, who had known her for years, wrote that down.`,
      },
      {
        title: "How a glass key is cast",
        research: true,
        status: "research",
        synopsis: "Research: lampwork, moulds and how a hollow bow could be sealed.",
        prose: `A key this fine would be pulled from a rod over a lamp, not poured. The bow could be left hollow and sealed last, which is how a slip of paper could live inside it.

Check: whether a cooling furnace would keep the mould, and for how long.`,
      },
    ],
  },
  {
    title: "Ashes and Receipts",
    track: CASE,
    act: ACT_1,
    stage: "The Investigation",
    color: "#78716c",
    guide: 0.4,
    date: "1951-11-04",
    purpose: { goal: "Find out who Brandt owed", conflict: "Someone burned his books first", outcome: "A set of initials she knows" },
    swt: { s: "Static", w: "Low", t: 2 },
    beats: [
      {
        title: "The Ledger",
        status: "draft2",
        chars: [MIRA],
        location: "Brandt's Workshop",
        synopsis: "The ledger is half burned; one surviving line reads 'F.A. – 40'.",
        prose: `The ledger was in the stove, which was careless of whoever put it there, because the stove had been out. Only the covers had caught. Inside, the last pages were brown at the edges and legible in the middle.

Sand, soda, lime, the gas bill. And on the final line, in Brandt's square hand: F.A. – 40, paid back by the first.

Mira knew one F.A. She had taught him to ride a bicycle. She tore the page out, folded it twice, and put it in the lining of her coat.`,
      },
      {
        title: "Hale's Warning",
        status: "draft1",
        chars: [MIRA, HALE],
        location: "The Tram Shelter",
        synopsis: "Hale tells her the harbour men have been asking about the workshop.",
        prose: `Hale caught up with her at the tram shelter. He stood a little too close, the way men do when they want to be overheard by nobody.

"Crane's boys were round the workshop the day before he died," he said. "I am not telling you that. I am telling you to go home."

"You never tell me anything, Hale."

"And you never go home." He lit a cigarette in the wet and failed, and walked off into the dark with it unlit.`,
      },
    ],
  },
  {
    title: "The Harbour Club",
    track: CASE,
    act: ACT_2,
    stage: "Complications",
    color: "#0f766e",
    guide: 0.6,
    date: "1951-11-05",
    purpose: { goal: "Learn what Crane wanted with Brandt", conflict: "Crane knows exactly who she is", outcome: "Felix is named" },
    swt: { s: "Acceleration", w: "High", t: 4 },
    beats: [
      {
        title: "Crane's Table",
        status: "draft1",
        chars: [MIRA, CRANE],
        location: "The Harbour Club",
        synopsis: "Silas Crane receives Mira at his table and admits to nothing but a loan.",
        prose: `Silas Crane kept a table at the back of the Harbour Club where the light was kind to nobody. He stood when she came, which was worse than if he had not.

"I lend money," he said. "The old man borrowed some. People who borrow from me live long lives, Miss Kessler. It is very bad business to let them die."

"Then who did?"

Crane smiled at his drink. "Ask who was owed. Not who was owing."`,
      },
      {
        title: "A Name She Knows",
        status: "draft1",
        chars: [MIRA, CRANE],
        location: "The Harbour Club",
        synopsis: "Crane lets slip that the loan was taken out in Felix's name.",
        prose: `On her way out he said it as if it had only just come to him. "Your brother signs a steady hand, for a boy who drinks."

She did not turn round. She walked to the door at the same pace she had walked in, and only outside, with the rain finding her collar, did she let her hands shake.

Forty pounds, in Felix's name. Paid back by the first. The first was tomorrow.`,
      },
    ],
  },
  {
    title: "What the Furnace Kept",
    track: CASE,
    act: ACT_2,
    stage: "The Discovery",
    color: "#b45309",
    guide: 0.75,
    date: "1951-11-06",
    purpose: { goal: "Read what the key hides", conflict: "Someone else is in the workshop", outcome: "A bank box number" },
    swt: { s: "Acceleration", w: "High", t: 4 },
    beats: [
      {
        title: "Back at Night",
        status: "draft1",
        chars: [MIRA],
        location: "Brandt's Workshop",
        synopsis: "Mira breaks into the workshop and finds the key's mould in the cooling furnace.",
        prose: `She went back after midnight with a bent hairpin and no excuse ready. The bolt inside the door was new; the screws holding it were old and turned easily from the hinge side. So much for the locked room.

In the cooling furnace, on a bed of grey sand, lay a mould. Two hollows, side by side. Brandt had made two keys.`,
      },
      {
        title: "The Slip in the Bow",
        status: "outline",
        chars: [MIRA, HALE],
        location: "Police Station",
        synopsis: "Hale breaks the key for her; the slip inside gives a bank and a box number.",
        prose: `Hale did it over a sheet of newspaper on his desk, with the blunt end of a pen, and swore when the glass went everywhere. The slip was no bigger than a postage stamp.

Harbour Savings. Box 114. And underneath, smaller: For Lotte, when she stops lying.

"That," said Hale, "is not a thing a man writes to his murderer."

"No," said Mira. "It is what he wrote for her to find."`,
      },
    ],
  },
  {
    title: "The Glass Breaks",
    track: CASE,
    act: ACT_3,
    stage: "The Solution",
    color: "#991b1b",
    guide: 0.95,
    date: "1951-11-07",
    purpose: { goal: "Stop the second key being used", conflict: "The truth does not clear Felix", outcome: "Mira tells Hale everything" },
    swt: { s: "Acceleration", w: "High", t: 5 },
    beats: [
      {
        title: "Box 114",
        status: "outline",
        chars: [MIRA, LOTTE, HALE],
        location: "Harbour Savings",
        synopsis: "Lotte opens the box with the second key; Mira and Hale are waiting.",
        prose: `Lotte Brandt came to the bank at opening time in the same gloves. She had the second key on a ribbon round her wrist, and she used it without hurrying.

The box held a will, a bundle of letters and a photograph of a young man who was not her husband. Mira let her read the will to the end before she stepped out from behind the pillar.

"He knew," said Lotte, without looking up. "He knew and he was going to leave it all to the apprentice. To your brother. Do you understand now why I came to you?"`,
      },
      {
        title: "What Mira Keeps",
        status: "outline",
        chars: [MIRA, HALE],
        location: "Harbour Savings",
        synopsis: "Mira hands Hale the ledger page too, though it puts Felix in the story.",
        prose: `Hale had the cuffs out before Lotte finished talking. Mira waited until the widow had gone to the car, and then she took the folded page out of her coat lining and held it out.

"F.A.," Hale read. "You had this two days."

"I had it two days too long." She kept her hand out until he took it. Whatever Felix had done, he would answer for it himself now. She was done answering for him.`,
      },
    ],
  },
  {
    title: "The Apprentice's Debt",
    track: THREAD,
    act: ACT_3,
    color: "#4338ca",
    guide: 0.5,
    date: "1951-10-20",
    purpose: { goal: "Pay Brandt back before he notices", conflict: "The only lender is Crane", outcome: "Felix signs" },
    swt: { s: "Static", w: "Medium", t: 2 },
    beats: [
      {
        title: "Forty Pounds",
        status: "draft1",
        chars: [FELIX, CRANE],
        location: "The Harbour Club",
        synopsis: "Felix borrows from Crane to cover money he took from the till.",
        prose: `Felix had taken the money a little at a time, the way you take a step onto ice. By October there was nothing left to step onto.

Crane counted out the notes himself. "Your sister would not like this."

"My sister doesn't like anything," said Felix, and signed where the finger pointed.`,
      },
      {
        title: "Cutting the Blank",
        status: "draft1",
        chars: [FELIX],
        location: "Brandt's Workshop",
        synopsis: "Brandt, knowing, has Felix help him pull two glass keys.",
        prose: `The old man never said he knew. He only called Felix in late one evening and gave him the rod and the lamp and said, "Two. Make them the same."

They worked until the windows were black. When the keys had cooled Brandt rolled a slip of paper into one bow and sealed it, and would not say what it said.`,
      },
    ],
  },
  {
    title: "The Night of the Fire",
    track: THREAD,
    act: ACT_3,
    color: "#6d28d9",
    guide: 0.8,
    date: "1951-11-02",
    purpose: { goal: "Return the money in secret", conflict: "He is not alone in the yard", outcome: "Felix runs" },
    swt: { s: "Acceleration", w: "High", t: 5 },
    beats: [
      {
        title: "At the Window",
        status: "outline",
        chars: [FELIX, LOTTE],
        location: "The Workshop Yard",
        synopsis: "Felix, come to return the money, sees Lotte leave the workshop by the hinge side.",
        prose: `He came through the yard at ten with the notes in an envelope and the speech he had practised. The workshop lamp was lit. Through the gap in the painted window he saw the old man at the bench, very still.

Then the door moved, though the bolt stayed shut, and Lotte Brandt stepped out sideways from the hinges with a screwdriver in her gloved hand.`,
      },
      {
        title: "Running",
        status: "outline",
        chars: [FELIX],
        location: "The Docks",
        synopsis: "He runs, keeps the money, and tells no one.",
        prose: `He did not remember deciding to run. He remembered the cobbles, and the smell of the harbour, and the envelope still in his hand at dawn.

Who would believe the apprentice who owed money over the widow who wore gloves?`,
      },
    ],
  },
  {
    title: "Coming Home",
    track: THREAD,
    act: ACT_3,
    color: "#1d4ed8",
    guide: 0.6,
    date: "1951-11-07",
    purpose: { goal: "Tell Mira the truth", conflict: "She already knows half of it", outcome: "They sit together until morning" },
    swt: { s: "Deceleration", w: "Low", t: 1 },
    beats: [
      {
        title: "The Kitchen Table",
        status: "outline",
        chars: [FELIX, MIRA],
        location: "Mira's Flat",
        synopsis: "Felix tells Mira what he saw; she tells him what she gave Hale.",
        prose: `She found him at her kitchen table with the envelope in front of him, unopened, as if it might still be returned.

"I saw her," he said. "I should have said."

"Yes." Mira sat down across from him. "I gave Hale your page this morning."

He nodded slowly, and something in his face unclenched, the way a fist does when it finally lets go of glass.`,
      },
      {
        title: "Morning",
        status: "outline",
        chars: [FELIX, MIRA],
        location: "Mira's Flat",
        synopsis: "They walk to the station together.",
        prose: `The rain had stopped some time in the night. They walked to the station together, not talking, and at the steps Felix gave her the envelope to hold while he went in.

She held it the whole time. She did not count it.`,
      },
    ],
  },
];
