// Pride and Prejudice as a plan: one card per chapter with a short summary
// written for this application (no line of the novel is quoted), grouped in
// its three volumes, with the story's turning movements stacked under the
// chapters where they happen and Darcy's side told on a second track.

export const ELIZABETH = "Elizabeth Bennet";
export const DARCY = "Fitzwilliam Darcy";
export const JANE = "Jane Bennet";
export const BINGLEY = "Charles Bingley";
export const MRS_BENNET = "Mrs Bennet";
export const MR_BENNET = "Mr Bennet";
export const LYDIA = "Lydia Bennet";
export const WICKHAM = "George Wickham";
export const COLLINS = "Mr Collins";
export const CHARLOTTE = "Charlotte Lucas";
export const LADY_CATHERINE = "Lady Catherine de Bourgh";
export const CAROLINE = "Caroline Bingley";
export const GARDINERS = "The Gardiners";
export const GEORGIANA = "Georgiana Darcy";

const E = ELIZABETH;
const D = DARCY;

/** One chapter: its place, who is in it, the summary and, for some, a movement of the story stacked beneath. */
export type PrideChapter = [place: string, cast: string[], summary: string, tension: number, movement?: string];

// Volume I: chapters 1 to 23.
const VOLUME_1: PrideChapter[] = [
  [
    "Longbourn",
    [MRS_BENNET, MR_BENNET],
    "News that a rich young man has taken Netherfield sets Mrs Bennet scheming for her five daughters; her husband teases her.",
    1,
  ],
  ["Longbourn", [MR_BENNET, MRS_BENNET, E], "Mr Bennet has called on the newcomer after all, and enjoys letting his family find out.", 1],
  [
    "Meryton Assembly",
    [E, D, JANE, BINGLEY],
    "At the dance Bingley is charming and taken with Jane; his proud friend Darcy refuses to dance and slights Elizabeth within her hearing.",
    3,
    "First impressions: the slight at the assembly",
  ],
  ["Longbourn", [E, JANE], "Jane admits she likes Bingley; Elizabeth finds his sisters proud.", 1],
  ["Longbourn", [E, CHARLOTTE, MRS_BENNET], "The neighbours go over the ball; Charlotte Lucas thinks Darcy's pride has some excuse.", 1],
  [
    "Lucas Lodge",
    [E, D, CHARLOTTE],
    "Darcy begins to admire Elizabeth's eyes. Charlotte says a woman should show more feeling than she has if she hopes to marry.",
    2,
  ],
  [
    "Netherfield",
    [JANE, E, MRS_BENNET],
    "Sent on horseback in the rain, Jane falls ill at Netherfield; Elizabeth walks three miles through the mud to nurse her.",
    2,
  ],
  [
    "Netherfield",
    [E, D, CAROLINE, BINGLEY],
    "The Bingley sisters mock Elizabeth's muddy petticoat; Darcy thinks the walk brightened her eyes.",
    2,
  ],
  [
    "Netherfield",
    [MRS_BENNET, E, D, BINGLEY],
    "Mrs Bennet visits and embarrasses Elizabeth with her talk; Lydia extracts a promise of a ball.",
    2,
  ],
  [
    "Netherfield",
    [E, D, CAROLINE],
    "Elizabeth and Darcy spar over letters, pride and obstinacy; he begins to feel the danger of paying her attention.",
    3,
  ],
  [
    "Netherfield",
    [E, D, CAROLINE],
    "Caroline walks the room to catch Darcy's eye. He and Elizabeth argue about faults: his is resentment.",
    3,
  ],
  ["Netherfield", [E, JANE, D], "The sisters return home; Darcy is careful not to speak to Elizabeth on the last day.", 1],
  [
    "Longbourn",
    [COLLINS, MR_BENNET, MRS_BENNET],
    "Mr Collins, the clergyman who will inherit Longbourn, writes to announce a visit and make amends.",
    2,
  ],
  [
    "Longbourn",
    [COLLINS, MR_BENNET],
    "Collins praises his patroness Lady Catherine at length; Mr Bennet is delighted by his absurdity.",
    1,
  ],
  ["Meryton", [E, WICKHAM, D], "The sisters meet the charming officer Wickham; he and Darcy exchange a cold look in the street.", 3],
  [
    "Meryton",
    [E, WICKHAM],
    "Wickham tells Elizabeth that Darcy cheated him of the living his father meant for him. She believes every word.",
    4,
    "The false account: Wickham's story",
  ],
  ["Longbourn", [E, JANE], "Jane cannot think ill of either man; Elizabeth is sure of Wickham.", 2],
  [
    "Netherfield Ball",
    [E, D, COLLINS, WICKHAM, MRS_BENNET],
    "Wickham stays away; Elizabeth dances with Darcy and accuses him. Her family disgrace themselves one by one.",
    4,
  ],
  ["Longbourn", [COLLINS, E, MRS_BENNET, MR_BENNET], "Collins proposes to Elizabeth and will not hear her refusal.", 3],
  ["Longbourn", [MRS_BENNET, MR_BENNET, E, COLLINS], "Her mother insists; her father says he will never see her again if she accepts.", 3],
  ["Longbourn", [JANE, E, CAROLINE], "A letter says the Netherfield party has left for London and Bingley may not return.", 3],
  ["Lucas Lodge", [CHARLOTTE, COLLINS], "Within three days Collins proposes to Charlotte, who accepts for the security it brings.", 2],
  ["Longbourn", [E, MRS_BENNET, CHARLOTTE], "Elizabeth is shocked by her friend's choice; Mrs Bennet frets over Bingley's silence.", 2],
];

// Volume II: chapters 24 to 42.
const VOLUME_2: PrideChapter[] = [
  ["Longbourn", [JANE, E], "Caroline writes that Bingley will stay away and hints at a match with Darcy's sister; Jane hides her pain.", 2],
  ["Longbourn", [GARDINERS, E, JANE], "The Gardiners come for Christmas and take Jane back to London with them.", 1],
  ["London", [JANE, CAROLINE], "Mrs Gardiner warns Elizabeth about Wickham. In London, Caroline's coldness tells Jane the truth.", 2],
  ["Hunsford Road", [E, CHARLOTTE], "Elizabeth travels to visit Charlotte at Hunsford, stopping in London on the way.", 1],
  ["Hunsford", [E, COLLINS, CHARLOTTE], "Collins shows off his house; Charlotte has arranged her life to see little of him.", 1],
  ["Rosings", [E, LADY_CATHERINE, COLLINS], "Dinner at Rosings: Lady Catherine cross-examines Elizabeth, who answers her without fear.", 2],
  ["Hunsford", [E, D], "Darcy and his cousin Colonel Fitzwilliam arrive at Rosings; Darcy calls at the parsonage.", 2],
  [
    "Rosings",
    [E, D, LADY_CATHERINE],
    "At the pianoforte Elizabeth teases Darcy about the assembly; he says he does not perform for strangers.",
    3,
  ],
  ["Hunsford", [E, D], "Darcy calls when Elizabeth is alone and they talk awkwardly about distance and marriage.", 2],
  ["Rosings Park", [E, D], "They keep meeting on her walks. The colonel lets slip that Darcy saved a friend from an imprudent match.", 4],
  [
    "Hunsford",
    [E, D],
    "Darcy proposes, speaking of her low connections; she refuses him, citing Jane and Wickham.",
    5,
    "The first proposal and the refusal",
  ],
  [
    "Rosings Park",
    [E, D],
    "Darcy hands her a letter: the truth about Wickham's debts and his attempt to elope with Georgiana, and why he parted Bingley from Jane.",
    4,
    "The letter",
  ],
  ["Rosings Park", [E], "Elizabeth rereads the letter and sees her own prejudice; she says she never knew herself till now.", 4],
  ["Rosings", [E, LADY_CATHERINE], "Darcy leaves Kent; Elizabeth says goodbye to Rosings and its advice.", 1],
  ["Hunsford", [E, CHARLOTTE, COLLINS], "Elizabeth leaves Charlotte to her chosen life.", 1],
  ["An Inn on the Road", [E, JANE, LYDIA], "Lydia greets her sisters with gossip: the regiment is leaving for Brighton.", 2],
  ["Longbourn", [E, JANE], "Elizabeth tells Jane about Wickham but not about Bingley; they agree to keep Wickham's story quiet.", 2],
  ["Longbourn", [LYDIA, MR_BENNET, E], "Lydia is invited to Brighton; Elizabeth begs her father to refuse and he does not.", 3],
  ["Derbyshire", [E, GARDINERS], "Elizabeth's tour with the Gardiners is cut short to Derbyshire, near Pemberley.", 1],
];

// Volume III: chapters 43 to 61.
const VOLUME_3: PrideChapter[] = [
  [
    "Pemberley",
    [E, D, GARDINERS],
    "Assured the master is away, they tour Pemberley; the housekeeper praises him, and Darcy himself appears, courteous and changed.",
    4,
    "Pemberley: a second impression",
  ],
  ["Lambton", [E, D, GEORGIANA], "Darcy brings his shy sister to meet Elizabeth at the inn; Bingley comes too.", 3],
  ["Pemberley", [E, GEORGIANA, CAROLINE], "At Pemberley Caroline sneers at Wickham's name; Darcy defends Elizabeth's looks.", 3],
  [
    "Lambton",
    [E, D],
    "Letters from Jane: Lydia has run off with Wickham. Elizabeth tells Darcy in distress and he leaves at once.",
    5,
    "The elopement",
  ],
  ["Longbourn", [E, GARDINERS, MRS_BENNET], "Home in haste: Mrs Bennet in hysterics, Mr Bennet gone to London to search.", 4],
  ["Longbourn", [MR_BENNET, E, COLLINS], "Collins writes that Lydia's death would have been a blessing; Mr Bennet returns without her.", 4],
  [
    "Longbourn",
    [MR_BENNET, JANE, E],
    "Word comes that the couple are found and will marry on easy terms; the family suppose their uncle has paid.",
    3,
  ],
  ["Longbourn", [MR_BENNET, E], "Elizabeth reflects that now, when it is hopeless, Darcy is the man who would have suited her.", 2],
  ["Longbourn", [LYDIA, WICKHAM, E], "The married pair visit, shameless; Lydia lets slip that Darcy was at her wedding.", 3],
  ["Longbourn", [E, GARDINERS], "Mrs Gardiner writes the truth: Darcy found them, paid the debts and made the marriage.", 4],
  ["Longbourn", [E, WICKHAM, BINGLEY, D], "Elizabeth quietly checks Wickham; Bingley returns to Netherfield and calls with Darcy.", 3],
  ["Longbourn", [JANE, BINGLEY, E, D], "Dinner at Longbourn: Bingley's eyes go to Jane, and Darcy says little.", 2],
  ["Longbourn", [JANE, BINGLEY, MRS_BENNET], "Bingley proposes to Jane, who is happy beyond words.", 2],
  ["Longbourn", [E, LADY_CATHERINE], "Lady Catherine arrives to forbid a rumoured engagement; Elizabeth refuses to promise anything.", 4],
  ["Longbourn", [MR_BENNET, E, COLLINS], "Mr Bennet laughs over a letter about the rumour, not knowing he hurts her.", 2],
  ["Longbourn", [E, D], "Walking out, Elizabeth thanks Darcy for Lydia; he asks again and she accepts.", 5, "The second proposal"],
  ["Longbourn", [E, JANE], "Jane cannot believe it at first, then rejoices.", 2],
  [
    "Longbourn",
    [E, MR_BENNET, MRS_BENNET],
    "Her father needs convincing she loves him; her mother is overwhelmed by his ten thousand a year.",
    2,
  ],
  [
    "Pemberley",
    [E, D, JANE, BINGLEY],
    "Both sisters marry. Pemberley becomes a home for the Gardiners, and in time even Lady Catherine relents.",
    1,
  ],
];

export const VOLUMES: PrideChapter[][] = [VOLUME_1, VOLUME_2, VOLUME_3];

/** Darcy's side, told on its own track: what he does out of Elizabeth's sight, and the chapter each falls beside. */
export const DARCY_SIDE: [chapter: number, title: string, summary: string][] = [
  [21, "Talking Bingley Away", "In London Darcy persuades Bingley that Jane does not care for him."],
  [35, "Writing the Letter", "He spends the night after his refusal writing the letter that tells her the truth."],
  [46, "Riding to London", "He leaves Lambton to find Wickham, blaming his own silence for Lydia's fall."],
  [52, "Paying for the Wedding", "He traces the pair, pays Wickham's debts and buys his commission, and asks for no credit."],
  [54, "Sending Bingley Back", "He tells Bingley he was wrong about Jane."],
];
