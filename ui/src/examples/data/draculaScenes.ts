// Dracula as a feature film, an adaptation planned for this application:
// thirty-six scenes in four acts, each with a short summary written here (no
// line of the novel is quoted), and notebooks of its people and places.

import type { ChapterRecord } from "../model/chapterBoard";

export const HARKER = "Jonathan Harker";
export const MINA = "Mina Murray";
export const LUCY = "Lucy Westenra";
export const DRACULA = "Count Dracula";
export const VAN_HELSING = "Abraham Van Helsing";
export const SEWARD = "Dr John Seward";
export const RENFIELD = "Renfield";
export const HOLMWOOD = "Arthur Holmwood";
export const MORRIS = "Quincey Morris";

const ACTS = ["Act One", "Act Two A", "Act Two B", "Act Three"];
const COLORS = ["#334155", "#9f1239", "#7c2d12", "#111827"];

type Scene = [act: number, heading: string, title: string, cast: string[], summary: string, tension: number];

const SCENES: Scene[] = [
  [
    1,
    "EXT. CARPATHIAN PASS – DUSK",
    "The Last Coach",
    [HARKER],
    "Jonathan Harker, a young solicitor's clerk, rides the last coach into the mountains. The other passengers press charms into his hands and will not meet his eye.",
    2,
  ],
  [
    1,
    "EXT. CASTLE GATE – NIGHT",
    "A Silent Driver",
    [HARKER, DRACULA],
    "A black carriage meets him at the pass; wolves keep pace with it and the driver stops them with a raised hand. It leaves him at a ruined gate.",
    3,
  ],
  [
    1,
    "INT. CASTLE HALL – NIGHT",
    "The Host",
    [HARKER, DRACULA],
    "The Count welcomes him alone, serves him supper and eats nothing. Jonathan notices he casts no reflection in the shaving glass.",
    3,
  ],
  [
    1,
    "INT. CASTLE LIBRARY – NIGHT",
    "The Deeds to Carfax",
    [HARKER, DRACULA],
    "Over maps of London the Count buys an old abbey estate at Purfleet and asks about English customs with unsettling care. A photograph of Mina catches his eye.",
    3,
  ],
  [
    1,
    "INT. MINA'S LODGINGS, LONDON – DAY",
    "Letters Home",
    [MINA, LUCY],
    "Mina, Jonathan's fiancée, practises shorthand and reads Lucy's happy letter: three men have proposed to her in one day.",
    1,
  ],
  [
    1,
    "INT. FORBIDDEN WING – NIGHT",
    "The Three Women",
    [HARKER, DRACULA],
    "Jonathan falls asleep where he was told not to and wakes among three pale women. The Count drives them off and throws them a sack that moves.",
    4,
  ],
  [
    1,
    "EXT. CASTLE WALL – DAY",
    "The Window",
    [HARKER],
    "Jonathan watches his host crawl face-down along the castle wall. He realises every door is locked and he is a prisoner.",
    4,
  ],
  [
    1,
    "INT. CRYPT – DAY",
    "Earth Boxes",
    [HARKER, DRACULA],
    "Searching for a way out, he finds the Count lying in a box of earth, eyes open and blood on his lips. Fifty such boxes are being loaded onto carts for the coast.",
    5,
  ],
  [
    1,
    "EXT. CLIFFS – DAWN",
    "The Climb",
    [HARKER],
    "Jonathan climbs down the sheer wall to escape, leaving the Count's laughter behind him.",
    4,
  ],
  [
    2,
    "EXT. WHITBY HARBOUR – NIGHT",
    "The Demeter",
    [MINA, LUCY],
    "In a storm a Russian schooner runs aground with its dead captain lashed to the wheel. A huge dog leaps ashore and vanishes up the abbey steps.",
    4,
  ],
  [
    2,
    "INT. SEWARD'S ASYLUM – DAY",
    "The Fly Eater",
    [SEWARD, RENFIELD],
    "Dr Seward, Lucy's rejected suitor, studies Renfield, a patient who eats flies and spiders and now speaks of his master coming.",
    3,
  ],
  [
    2,
    "EXT. WHITBY CHURCHYARD – NIGHT",
    "Sleepwalking",
    [MINA, LUCY, DRACULA],
    "Mina finds Lucy asleep on a bench among the graves with a dark shape bent over her. Lucy wakes with two small marks on her throat.",
    4,
  ],
  [
    2,
    "INT. HILLINGHAM, LUCY'S ROOM – DAY",
    "A Strange Anaemia",
    [LUCY, SEWARD, HOLMWOOD],
    "Lucy grows pale and weak. Her fiancé Arthur sends for Seward, who is baffled and writes to his old teacher in Amsterdam.",
    3,
  ],
  [
    2,
    "INT. HILLINGHAM – DAY",
    "Van Helsing",
    [VAN_HELSING, SEWARD, LUCY],
    "Professor Van Helsing examines Lucy and orders garlic flowers round her bed without saying why. He gives her a transfusion from Arthur.",
    3,
  ],
  [
    2,
    "INT. BUDAPEST HOSPITAL – DAY",
    "Found Alive",
    [MINA, HARKER],
    "Mina travels to a hospital where Jonathan lies in a fever, his hair turned white. They marry at his bedside; he gives her his journal unread.",
    2,
  ],
  [
    2,
    "INT. HILLINGHAM – NIGHT",
    "The Wolf at the Window",
    [LUCY, DRACULA],
    "A wolf breaks through Lucy's window. Her mother dies of fright and the garlic is swept away.",
    5,
  ],
  [
    2,
    "INT. HILLINGHAM – DAWN",
    "Lucy's Last Breath",
    [LUCY, HOLMWOOD, VAN_HELSING, SEWARD, MORRIS],
    "After four transfusions from four men Lucy dies. In her last moment her voice turns sweet and hungry, and Van Helsing pulls Arthur back from her kiss.",
    5,
  ],
  [
    2,
    "EXT. HAMPSTEAD HEATH – NIGHT",
    "The Bloofer Lady",
    [SEWARD, VAN_HELSING],
    "Newspapers report children lured onto the heath by a beautiful lady and found with wounds at the throat. Van Helsing takes Seward to Lucy's tomb; it is empty.",
    4,
  ],
  [
    2,
    "INT. WESTENRA TOMB – NIGHT",
    "Proof",
    [VAN_HELSING, SEWARD, HOLMWOOD, MORRIS, LUCY],
    "The men watch Lucy return carrying a child. Arthur sees her for himself and agrees to what must be done.",
    5,
  ],
  [
    3,
    "INT. WESTENRA TOMB – DAY",
    "Arthur's Stake",
    [HOLMWOOD, VAN_HELSING, LUCY],
    "Arthur drives the stake into Lucy's heart, and her face returns to the one he loved.",
    5,
  ],
  [
    3,
    "INT. SEWARD'S STUDY – NIGHT",
    "The Pact",
    [VAN_HELSING, MINA, HARKER, SEWARD, HOLMWOOD, MORRIS],
    "Mina types up every journal, letter and cutting in order and the hunters see the whole story. They swear to find the Count's fifty boxes.",
    3,
  ],
  [
    3,
    "INT. ASYLUM CELL – NIGHT",
    "Renfield Pleads",
    [RENFIELD, SEWARD],
    "Renfield begs to be sent away before his master comes. Seward thinks it a trick and refuses.",
    3,
  ],
  [
    3,
    "INT. CARFAX CHAPEL – NIGHT",
    "Twenty-Nine Boxes",
    [HARKER, VAN_HELSING, MORRIS],
    "The men break into the abbey and find only twenty-nine boxes. They seal each with holy wafers; rats swarm in the dark.",
    4,
  ],
  [
    3,
    "INT. SEWARD'S ASYLUM, MINA'S ROOM – NIGHT",
    "A Mist Under the Door",
    [MINA, DRACULA],
    "Left behind for her safety, Mina sees white mist seep into her room and form two red eyes.",
    4,
  ],
  [
    3,
    "INT. ASYLUM CELL – NIGHT",
    "Renfield's Betrayal",
    [RENFIELD, DRACULA],
    "Renfield, who let the Count in, turns on him when he learns whom he has harmed, and is thrown down with his back broken.",
    5,
  ],
  [
    3,
    "INT. MINA'S ROOM – NIGHT",
    "The Marked Bride",
    [MINA, DRACULA, HARKER, VAN_HELSING],
    "The men break in to find Mina forced to drink from a wound on the Count's chest while Jonathan lies in a trance. When Van Helsing touches her forehead with a wafer it burns a scar.",
    5,
  ],
  [
    3,
    "INT. PICCADILLY HOUSE – DAY",
    "The Hunters' Trap",
    [HARKER, VAN_HELSING, MORRIS, HOLMWOOD, DRACULA],
    "The hunters wait in one of the Count's houses. He leaps past their blades, money spilling from his coat, and escapes with one box left.",
    4,
  ],
  [
    3,
    "INT. SEWARD'S STUDY – NIGHT",
    "Mina's Bargain",
    [MINA, HARKER, VAN_HELSING],
    "Mina makes them promise to kill her if she turns, and offers the bond in her blood as their one advantage.",
    4,
  ],
  [
    3,
    "INT. SEWARD'S STUDY – DAWN",
    "Hypnosis",
    [MINA, VAN_HELSING],
    "Under hypnosis at sunrise Mina hears water lapping and chains: the Count is at sea, going home.",
    4,
  ],
  [
    4,
    "EXT. VARNA DOCKS – DAY",
    "Waiting for the Ship",
    [HARKER, VAN_HELSING, MORRIS, HOLMWOOD, MINA],
    "The hunters race overland to the Black Sea, but the ship slips past them to another port.",
    3,
  ],
  [
    4,
    "EXT. RIVER – DAY",
    "The Split",
    [HARKER, HOLMWOOD, MORRIS, SEWARD],
    "The men divide: two follow the box by river launch, two ride along the bank.",
    3,
  ],
  [
    4,
    "EXT. SNOWY PASS – NIGHT",
    "The Circle",
    [VAN_HELSING, MINA],
    "Van Helsing and Mina go ahead by carriage. He draws a circle of crumbled wafer round their fire, and the three women sing to Mina from outside it.",
    5,
  ],
  [
    4,
    "INT. CASTLE CRYPT – DAY",
    "Three Tombs",
    [VAN_HELSING],
    "Alone at the castle, Van Helsing finds the women asleep in their tombs and ends each in turn.",
    4,
  ],
  [
    4,
    "EXT. CASTLE ROAD – SUNSET",
    "The Race",
    [HARKER, MORRIS, HOLMWOOD, SEWARD, DRACULA],
    "The riders overtake the gypsies' cart carrying the box as the sun drops. Quincey is wounded forcing his way through.",
    5,
  ],
  [
    4,
    "EXT. CASTLE ROAD – SUNSET",
    "The Last Light",
    [HARKER, MORRIS, DRACULA, MINA],
    "Jonathan and Quincey break open the box and strike together as the sun sets; the Count turns to dust.",
    5,
  ],
  [
    4,
    "EXT. CASTLE ROAD – DUSK",
    "The Scar Fades",
    [MINA, MORRIS, HARKER, VAN_HELSING],
    "The mark on Mina's forehead fades. Quincey dies content, and the hunters stand in the snow as the castle darkens behind them.",
    2,
  ],
];

export const DRACULA_SCENES: ChapterRecord[] = SCENES.map(([act, heading, title, cast, summary, t]) => ({
  title,
  track: "Dracula",
  act: ACTS[act - 1],
  color: COLORS[act - 1],
  swt: { s: t >= 4 ? "Acceleration" : t <= 2 ? "Deceleration" : "Static", w: t >= 4 ? "High" : t <= 2 ? "Low" : "Medium", t },
  beats: [
    {
      title,
      prose: `${heading}\n\n${summary}`,
      status: "done",
      chars: cast,
      location: heading.replace(/^(INT|EXT)\. /, "").split(" – ")[0],
      synopsis: summary.split(". ")[0],
    },
  ],
}));

function notebook(track: string, notes: readonly [string, string][]): ChapterRecord[] {
  return notes.map(([title, text]) => ({ title, track, act: "Notes", color: "#64748b", beats: [{ title, prose: text }] }));
}

export const DRACULA_CHARACTERS = notebook("Characters", [
  [DRACULA, "An ancient nobleman who moves his earth to London to feed on a new city; courteous, patient and without mercy."],
  [HARKER, "A young solicitor's clerk who goes east on business and comes back changed; the first to know."],
  [MINA, "A schoolmistress, Jonathan's wife; the one who puts every record in order, and the Count's last prey."],
  [LUCY, "Mina's friend, loved by three men; the first victim in England."],
  [VAN_HELSING, "A Dutch doctor and scholar who believes what he sees and leads the hunt."],
  [SEWARD, "Runs an asylum next to the Count's estate; keeps his diary on phonograph cylinders."],
  [RENFIELD, "Seward's patient, who eats living things to take their lives, and serves the Count until he will not."],
  [HOLMWOOD, "Lucy's fiancé, a lord's son, who must give her peace."],
  [MORRIS, "An American friend of Arthur and Seward; brave, cheerful, and the one who does not come home."],
]);

export const DRACULA_PLACES = notebook("Places and Themes", [
  ["Castle Dracula", "A ruin at the end of the mountain road where doors lock by themselves and no mirror hangs."],
  ["Carfax", "The old abbey estate at Purfleet that the Count buys, next door to Seward's asylum."],
  ["Whitby", "The seaside town where the Demeter comes ashore in a storm."],
  ["Records", "The story is told through diaries, letters and cuttings; gathering them is how the hunters win."],
  ["Blood and bond", "Transfusions, feeding and the bond between Mina and the Count: blood as both harm and tie."],
]);
