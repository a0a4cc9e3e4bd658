// Hamlet as a plan: the play's twenty scenes, each with a short summary
// written for this application (no line of the play is quoted), and the
// notebooks beside it. A scene is one card; its summary stands as its prose.

import type { ChapterRecord } from "../model/chapterBoard";

export const HAMLET = "Hamlet";
export const CLAUDIUS = "Claudius";
export const GERTRUDE = "Gertrude";
export const OPHELIA = "Ophelia";
export const POLONIUS = "Polonius";
export const LAERTES = "Laertes";
export const HORATIO = "Horatio";
export const GHOST = "The Ghost";

const TRACK = "Hamlet";
const ACTS = ["Act I", "Act II", "Act III", "Act IV", "Act V"];
const COLORS = ["#475569", "#0f766e", "#b45309", "#7c3aed", "#991b1b"];

type Scene = [act: number, title: string, place: string, cast: string[], summary: string, tension: number];

const SCENES: Scene[] = [
  [
    1,
    "I.1 The Battlements",
    "The Battlements",
    [HORATIO, GHOST],
    "Soldiers on the night watch show the sceptical Horatio a figure in armour that looks like the dead king. It will not speak to them, and Horatio resolves to tell the prince.",
    3,
  ],
  [
    1,
    "I.2 The New King's Court",
    "The Great Hall",
    [CLAUDIUS, GERTRUDE, HAMLET, POLONIUS, LAERTES, HORATIO],
    "Claudius, crowned and newly married to his brother's widow, settles affairs of state and lets Laertes go back to France, but keeps Hamlet at home. Alone, Hamlet grieves and rages at how quickly his mother remarried; Horatio tells him about the apparition.",
    2,
  ],
  [
    1,
    "I.3 A Brother's Warning",
    "Polonius's Rooms",
    [LAERTES, OPHELIA, POLONIUS],
    "Before he sails, Laertes warns his sister not to trust the prince's attentions. Their father goes further and forbids Ophelia to see Hamlet at all.",
    2,
  ],
  [
    1,
    "I.4 The Prince Keeps Watch",
    "The Battlements",
    [HAMLET, HORATIO, GHOST],
    "Hamlet waits on the walls at midnight. The figure appears and beckons him away, and he follows it though his friends try to hold him back.",
    4,
  ],
  [
    1,
    "I.5 The Ghost's Charge",
    "The Battlements",
    [HAMLET, GHOST, HORATIO],
    "The ghost says he was poisoned in his sleep by Claudius and asks his son for revenge, sparing the queen. Hamlet swears his friends to silence and warns them he may act strangely from now on.",
    5,
  ],
  [
    2,
    "II.1 Ophelia Frightened",
    "Polonius's Rooms",
    [POLONIUS, OPHELIA],
    "Polonius sends a servant to spy on Laertes in Paris. Ophelia comes in shaken: Hamlet burst into her room dishevelled and stared at her without a word. Her father decides the prince is mad with love.",
    3,
  ],
  [
    2,
    "II.2 The Players Arrive",
    "The Great Hall",
    [CLAUDIUS, GERTRUDE, POLONIUS, HAMLET],
    "The king sets two old school friends to watch Hamlet, and Polonius offers his theory of lovesickness. Hamlet fences with all of them, then welcomes a company of travelling actors and plans to have them stage a killing like his father's to test the king.",
    3,
  ],
  [
    3,
    "III.1 The Nunnery Scene",
    "The Lobby",
    [CLAUDIUS, POLONIUS, HAMLET, OPHELIA],
    "Claudius and Polonius hide to watch a staged meeting between Hamlet and Ophelia. Hamlet, brooding on life and death, turns on her cruelly. The king is not convinced it is love and plans to send him to England.",
    4,
  ],
  [
    3,
    "III.2 The Play Within the Play",
    "The Great Hall",
    [HAMLET, HORATIO, CLAUDIUS, GERTRUDE, OPHELIA],
    "The actors perform the poisoning before the court while Hamlet and Horatio watch the king. Claudius rises in alarm and stops the play, and Hamlet takes it as proof.",
    5,
  ],
  [
    3,
    "III.3 The King at Prayer",
    "The Chapel",
    [CLAUDIUS, HAMLET],
    "Alone, Claudius tries to pray and cannot repent of what he gained by the murder. Hamlet comes upon him kneeling and holds back, unwilling to kill him at prayer.",
    4,
  ],
  [
    3,
    "III.4 The Queen's Closet",
    "The Queen's Closet",
    [HAMLET, GERTRUDE, POLONIUS, GHOST],
    "Hamlet confronts his mother. Hearing a cry behind a hanging, he stabs through it and kills Polonius. He shames Gertrude until the ghost appears to him alone and turns him back to his purpose.",
    5,
  ],
  [
    4,
    "IV.1 The Queen Reports",
    "The Great Hall",
    [CLAUDIUS, GERTRUDE],
    "Gertrude tells Claudius that Hamlet, in a fit, has killed Polonius. The king sees the danger to himself and hurries the journey to England.",
    3,
  ],
  [
    4,
    "IV.2 The Body Hidden",
    "A Passage",
    [HAMLET],
    "Hamlet has hidden the body and answers his old friends with riddles when they ask where it is.",
    2,
  ],
  [
    4,
    "IV.3 Sent to England",
    "The Great Hall",
    [CLAUDIUS, HAMLET],
    "Brought before the king, Hamlet jokes about where Polonius lies and is shipped off at once. Alone, Claudius reveals the sealed letters order Hamlet's death on arrival.",
    4,
  ],
  [
    4,
    "IV.4 An Army Marching",
    "A Plain",
    [HAMLET],
    "On the way to the ship Hamlet sees a Norwegian army marching to fight for a worthless patch of ground, and reproaches himself for his own delay.",
    3,
  ],
  [
    4,
    "IV.5 Ophelia's Madness",
    "The Great Hall",
    [OPHELIA, GERTRUDE, CLAUDIUS, LAERTES],
    "Ophelia, undone by her father's death, wanders the court singing and giving out flowers. Laertes storms back from France with a mob, demanding vengeance, and the king calms him.",
    4,
  ],
  [
    4,
    "IV.6 Letters from the Sea",
    "Horatio's Room",
    [HORATIO],
    "Sailors bring Horatio a letter: pirates attacked Hamlet's ship, took him prisoner and are returning him to Denmark.",
    2,
  ],
  [
    4,
    "IV.7 The Poisoned Foil",
    "The Great Hall",
    [CLAUDIUS, LAERTES, GERTRUDE],
    "Claudius and Laertes plot a fencing match with an unblunted, poisoned blade and a poisoned cup as a second chance. Gertrude brings word that Ophelia has drowned.",
    4,
  ],
  [
    5,
    "V.1 The Graveyard",
    "The Churchyard",
    [HAMLET, HORATIO, LAERTES, CLAUDIUS, GERTRUDE],
    "Hamlet, back in secret, talks with a gravedigger and holds the skull of a jester he knew as a child. Ophelia's funeral arrives; Hamlet and Laertes grapple in her grave.",
    4,
  ],
  [
    5,
    "V.2 The Duel",
    "The Great Hall",
    [HAMLET, HORATIO, CLAUDIUS, GERTRUDE, LAERTES],
    "Hamlet tells Horatio how he turned the king's letters against their bearers, then accepts the match. The queen drinks from the poisoned cup, both fencers are cut by the poisoned blade, and Hamlet kills the king before he dies, asking Horatio to tell his story.",
    5,
  ],
];

export const HAMLET_SCENES: ChapterRecord[] = SCENES.map(([act, title, place, cast, summary, t]) => ({
  title,
  track: TRACK,
  act: ACTS[act - 1],
  color: COLORS[act - 1],
  swt: { s: t >= 4 ? "Acceleration" : t <= 2 ? "Deceleration" : "Static", w: t >= 4 ? "High" : t <= 2 ? "Low" : "Medium", t },
  beats: [
    {
      title: title.replace(/^[IV]+\.\d+ /, ""),
      prose: summary,
      status: "done",
      chars: cast,
      location: place,
      synopsis: summary.split(". ")[0],
    },
  ],
}));

type Note = [title: string, text: string];

/** The king's side of the play, in three movements. */
export const COUNTER_PLOT: ChapterRecord[] = (
  [
    ["Managing Him", "Keep him close", "Claudius refuses Hamlet leave to return to university: a grieving heir is safer watched."],
    ["Managing Him", "Old friends as spies", "Two schoolfellows are summoned to learn what ails the prince."],
    ["Managing Him", "The staged meeting", "The king and Polonius watch Hamlet with Ophelia from hiding."],
    ["Removing Him", "England", "After the play, the king decides Hamlet must leave the country at once."],
    ["Removing Him", "The sealed letters", "The commission carried to England orders the prince's death."],
    ["Killing Him", "A grieving son as a weapon", "Claudius turns Laertes's rage towards Hamlet."],
    ["Killing Him", "Blade and cup", "An unblunted, poisoned foil, and a poisoned drink in reserve."],
  ] as const
).map(([act, title, text]) => ({ title, track: "The King's Plan", act, color: "#7f1d1d", beats: [{ title, prose: text }] }));

function notebook(track: string, notes: readonly Note[]): ChapterRecord[] {
  return notes.map(([title, text]) => ({ title, track, act: "Notes", color: "#64748b", beats: [{ title, prose: text }] }));
}

export const CHARACTER_NOTES = notebook("Characters", [
  [HAMLET, "Prince of Denmark, called home from university by his father's death; quick, bitter and unable to act without certainty."],
  [CLAUDIUS, "The dead king's brother, now king and husband to the queen; capable, watchful, guilty."],
  [GERTRUDE, "The queen, remarried within weeks; loves her son and does not see what her husband is."],
  [OPHELIA, "Polonius's daughter, courted by Hamlet and caught between him and her father."],
  [POLONIUS, "The king's chief counsellor, fond of his own wisdom and of listening behind curtains."],
  [LAERTES, "Polonius's son, a young man of action who becomes the mirror of Hamlet's delay."],
  [HORATIO, "Hamlet's friend from university; the one honest witness, left to tell the story."],
]);

export const PLACE_NOTES = notebook("Places and Themes", [
  [
    "The Battlements",
    "Cold walls at night where the watch sees the ghost: the play's first and truest warnings come from outside the court.",
  ],
  ["The Great Hall", "The court in public: ceremony, performance and the king's control of what is seen."],
  ["The Churchyard", "Where every rank ends the same way; the play's last look at death before the duel."],
  ["Acting and seeming", "Who is playing a part? Hamlet's madness, the players, the king's prayer, the queen's grief."],
  ["Delay", "Every reason Hamlet finds not to act, set against Laertes and the marching army, who do not hesitate."],
]);
