// The readings: five paragraphs per rising sign, spoken to the reader.
// Each literal below is one or two sentences; adjacent literals join, so every
// one but the last of a paragraph ends with a space. No abbreviations with a
// full stop, so that a full stop always ends a sentence.
#include "signs/SignTexts.h"

namespace modLagnaInformation::detail {

constexpr std::array<SignTexts, kSignCount> kSignTexts = {{
    // ---- Aries, Mesha: Mars, the head ---------------------------------------
    {
        // Looks
        "You have a lean, wiry build of modest height and a quick, purposeful walk. "
        "Your complexion is ruddy, your eyes are bright and direct, and you often carry a small "
        "mark or scar on the head or face.",
        // Nature
        "You are bold, eager and happiest when something new is beginning. "
        "You act first and weigh the consequences afterwards. "
        "You have a courage that others lean on in a crisis. "
        "You speak plainly and expect the same in return. "
        "You are generous with your energy and quick to defend anyone treated unfairly. "
        "You may lose interest once the challenge has gone out of a task. "
        "Your temper flares fast and cools just as fast. "
        "You rarely hold a grudge for long. "
        "You dislike waiting, queues and slow committees. "
        "You may be called headstrong when you only mean to be honest. "
        "You are a natural pioneer who prefers to set the pace. "
        "You learn patience slowly, and usually through hard experience. "
        "You are warm and lively company, first into the room and first to the door.",
        // CareerAndFinance
        "You do well where speed, courage and initiative count: the armed forces, police work, "
        "surgery, engineering, sport and any venture of your own. "
        "You earn readily but spend just as readily, so a fixed plan keeps your savings growing.",
        // LoveAndDomesticLife
        "You fall in love quickly and court with fire and directness. "
        "You need a partner who can match your spirit without trying to tame it. "
        "Your marriage thrives on shared adventures and honest arguments that clear the air. "
        "You are a protective parent who raises brave, independent children.",
        // Health
        "You are prone to headaches, fevers, sinus trouble and knocks to the head. "
        "You may wear yourself out through haste, so rest and cooling food serve you well.",
    },
    // ---- Taurus, Vrishabha: Venus, the face and throat ----------------------
    {
        "You have a sturdy, well-set frame, a thick neck and strong shoulders. "
        "Your complexion is clear, your eyes are large and gentle, and your voice and smile are "
        "often your finest features.",
        "You are steady, patient and loyal, a calm presence in a restless world. "
        "You take your time to decide, and once decided you are hard to move. "
        "You have a deep love of comfort, beauty, good food and music. "
        "You are practical and know the true worth of things. "
        "You keep your promises and expect others to keep theirs. "
        "You dislike sudden change and prefer routines you can trust. "
        "You may turn stubborn when pushed, and your anger, slow to rise, is heavy when it comes. "
        "You are tender and affectionate with those you love. "
        "You have an artistic eye and a gift for making a home pleasant. "
        "You may hold on to possessions, habits or people longer than is wise. "
        "You are a good listener and a dependable friend. "
        "You enjoy quiet company more than crowded parties.",
        "You suit careers that build lasting value: banking, finance, agriculture, property, "
        "fashion, music, cookery and the arts of beauty. "
        "You are careful with money, save steadily and like to see your wealth in solid things "
        "such as land and a comfortable house.",
        "You are a sensual, devoted romantic who loves slowly but for keeps. "
        "You look for a partner who offers security, warmth and fidelity. "
        "Jealousy may surface if you feel your place is threatened. "
        "Your marriage is usually stable, and you are a patient parent who gives your children "
        "a secure home.",
        "You are prone to sore throats, tonsillitis, thyroid imbalance and a stiff neck. "
        "You may put on weight easily, so moderation at the table keeps you well.",
    },
    // ---- Gemini, Mithuna: Mercury, the shoulders, arms and lungs ------------
    {
        "You have a slender, upright figure of middle height with long arms and expressive hands. "
        "Your eyes are quick and curious, and your face looks younger than your years.",
        "You are curious, witty and endlessly interested in people and ideas. "
        "You think quickly and talk even more quickly. "
        "You have a talent for languages, writing and making connections. "
        "You adapt easily and can see two sides of any question. "
        "You may struggle to choose between them. "
        "You love variety and grow restless with routine. "
        "You are a charming host and a lively guest. "
        "You collect friends from every walk of life. "
        "You may scatter your energy across too many projects at once. "
        "You can be nervous and changeable under strain. "
        "You use humour to ease tension and to keep a certain distance. "
        "You learn fast and teach well. "
        "You stay young at heart whatever your age.",
        "You shine in work that moves words and information: journalism, writing, teaching, "
        "sales, media, trade, travel and communications. "
        "Your income may come from more than one source, and your spending is as lively as your "
        "mind, so a simple budget helps.",
        "You are drawn first to a partner's mind, and a good conversation is your idea of romance. "
        "You need freedom, variety and a companion who is also a friend. "
        "Dull routine may cool your feelings more than any quarrel. "
        "You make a playful, encouraging parent, and your brothers and sisters stay close "
        "companions all your life.",
        "You are prone to coughs, bronchitis, asthma and aches in the shoulders and arms. "
        "Your nerves carry your stress, so sleep and fresh air keep you balanced.",
    },
    // ---- Cancer, Kataka: the Moon, the chest --------------------------------
    {
        "You have a medium build with a rounded face, soft features and a pale, moonlike "
        "complexion. "
        "Your eyes are tender and expressive, and your weight may rise and fall with your moods.",
        "You are sensitive, caring and deeply attached to home and family. "
        "You feel the moods of others as if they were your own. "
        "You have a long memory and a love of the past, old photographs and family stories. "
        "You protect the people you love with remarkable tenacity. "
        "You may hide a soft heart behind a guarded manner with strangers. "
        "Your moods change like the phases of the Moon. "
        "You may sulk or withdraw when your feelings are hurt. "
        "You are imaginative, intuitive and often right about people. "
        "You have a shrewd practical side that surprises those who see only your gentleness. "
        "You dislike confrontation and prefer to move sideways around a problem. "
        "You are generous with food, comfort and sympathy. "
        "You are happiest in a small circle of trusted friends.",
        "You do well in caring and providing work: nursing, catering, hospitality, teaching young "
        "children, social work, property and the family business. "
        "You are thrifty by instinct and feel secure only when your home is your own.",
        "You love deeply and seek a partner who offers emotional safety and loyalty. "
        "You are romantic, attentive and remember every anniversary. "
        "Insecurity may make you clinging at times. "
        "Marriage and children are central to your happiness, and you stay close to your mother "
        "all your life.",
        "You are prone to indigestion, acidity, water retention and complaints of the chest and "
        "breasts. "
        "Worry goes straight to your stomach, so calm meals matter.",
    },
    // ---- Leo, Simha: the Sun, the heart and stomach -------------------------
    {
        "You have a tall, broad-shouldered frame, a dignified bearing and a proud, upright walk. "
        "Your face is broad, your hair is often thick like a mane, and your eyes are warm and "
        "confident.",
        "You are generous, proud and born to take the lead. "
        "You have a natural dignity that people notice when you enter a room. "
        "You are loyal to your friends and expect loyalty in return. "
        "You give praise freely and enjoy receiving it. "
        "You have great warmth, courage and a strong sense of honour. "
        "You may be hurt by criticism more than you admit. "
        "You like to organise, direct and inspire others. "
        "You may become domineering when you feel ignored. "
        "You love celebration, ceremony and a touch of luxury. "
        "You keep your word and take responsibility seriously. "
        "Your opinions, once formed, are hard to shift. "
        "You forgive readily when your pride has been respected. "
        "You are magnanimous company and a powerful ally.",
        "You thrive in positions of authority and visibility: government, administration, "
        "management, politics, the stage and entertainment. "
        "You earn well and spend lavishly on fine things and generous gifts, so a trusted adviser "
        "helps you keep something in reserve.",
        "You love with great passion and loyalty, and you court in grand style. "
        "You need a partner who admires you and of whom you can be proud. "
        "Your marriage flourishes on affection, respect and a little ceremony. "
        "You are a proud, warm parent, though you may have fewer children than you wish.",
        "You are prone to heart strain, high blood pressure, acidity and pain in the upper back. "
        "Overwork and pride may push you past your limits, so pace yourself.",
    },
    // ---- Virgo, Kanya: Mercury, the abdomen ---------------------------------
    {
        "You have a slim, tall and well-proportioned figure with neat, delicate features. "
        "Your eyes are clear and observant, and you usually look younger than your years.",
        "You are modest, observant and quietly intelligent. "
        "You notice details that others overlook. "
        "You have a strong sense of duty and a wish to be useful. "
        "You like order, cleanliness and a plan for the day. "
        "You analyse a problem carefully before you act. "
        "You may be too critical of yourself and of those around you. "
        "You worry more than you need to. "
        "You are helpful, reliable and generous with practical advice. "
        "You may find it hard to relax or to accept praise. "
        "You speak precisely and write well. "
        "You are shy at first, but a loyal friend once trust is earned. "
        "You keep high standards in everything you do. "
        "You find deep satisfaction in work done well.",
        "You excel in careful, skilled work: accounting, editing, research, medicine, nutrition, "
        "pharmacy, teaching and any craft that demands precision. "
        "You are prudent with money, keep good accounts, avoid debt and build your savings "
        "patiently.",
        "You are shy and cautious in romance, and you show love through thoughtful service "
        "rather than grand words. "
        "You look for a partner who is sincere, tidy and intelligent. "
        "Your high standards may delay marriage. "
        "You make a devoted parent who watches closely over your children's health and "
        "schooling.",
        "You are prone to indigestion, bowel trouble, food sensitivities and nervous tension. "
        "You do best with simple, regular meals and time away from worry.",
    },
    // ---- Libra, Thula: Venus, the lower abdomen, kidneys and loins ----------
    {
        "You have a tall, graceful and well-balanced figure with pleasing, symmetrical features. "
        "Your complexion is fair, your smile is charming, and your eyes are soft and friendly.",
        "You are charming, diplomatic and devoted to fairness. "
        "You see every side of a question and want everyone treated justly. "
        "You have a refined taste in art, music and dress. "
        "You prefer harmony and will go far to keep the peace. "
        "You may hesitate too long before a decision. "
        "You are sociable and at your best in good company. "
        "You have a gift for making people feel welcome. "
        "You may tell others what they wish to hear in order to avoid a quarrel. "
        "You are idealistic about love and friendship. "
        "You work best in partnership rather than alone. "
        "You can be surprisingly firm when a principle is at stake. "
        "You dislike coarse manners and harsh surroundings. "
        "You bring beauty and balance wherever you go.",
        "You suit work that calls for judgment and taste: law, diplomacy, mediation, design, "
        "fashion, the arts, public relations and any business run with a partner. "
        "You like to live elegantly and may spend freely on beautiful things, yet you keep your "
        "accounts in balance.",
        "You are a romantic at heart and feel incomplete without a partner. "
        "You court gracefully and value courtesy, affection and equality. "
        "Marriage is central to your life and often brings you good fortune. "
        "You are a gentle, fair parent who teaches your children manners and kindness.",
        "You are prone to kidney and bladder trouble, lower back pain and complaints of the groin. "
        "You need plenty of water and a balanced diet to stay well.",
    },
    // ---- Scorpio, Vrischika: Mars, the reproductive organs ------------------
    {
        "You have a strong, well-knit frame of good height and a magnetic presence. "
        "Your eyes are deep and penetrating, your brows are marked, and your complexion is often "
        "dark or ruddy.",
        "You are intense, determined and far deeper than you let others see. "
        "You feel everything strongly and forget very little. "
        "You have remarkable willpower and can endure what would break others. "
        "You are loyal to the end to those you trust. "
        "You may be secretive and slow to reveal your plans. "
        "You see through pretence quickly. "
        "You have a strong instinct for research and for uncovering hidden truths. "
        "You may become jealous or possessive when you feel insecure. "
        "Your anger is controlled but can be cutting. "
        "You are capable of complete renewal after a crisis. "
        "You prefer a few close bonds to many casual ones. "
        "You are brave in emergencies and calm under pressure. "
        "You are passionate in all things, whether love, work or belief.",
        "You excel in work that demands depth and nerve: surgery, research, investigation, "
        "psychology, the armed services, mining and insurance. "
        "You are shrewd with money, keep your finances private and manage shared funds and "
        "inheritances well.",
        "You love with total intensity and expect complete loyalty in return. "
        "You are magnetic and sensual, and you choose your partner with care. "
        "Jealousy and possessiveness are the tests of your marriage. "
        "You are a protective parent, and your bond with your children is deep and lasting.",
        "You are prone to complaints of the reproductive and urinary organs, piles and "
        "infections. "
        "You tend to bottle up feelings, so release them before they harm you.",
    },
    // ---- Sagittarius, Dhanus: Jupiter, the hips and thighs ------------------
    {
        "You have a well-built, athletic figure of medium height with strong thighs and a long "
        "face. "
        "Your forehead is broad, your eyes are bright and cheerful, and your manner is open.",
        "You are optimistic, frank and full of enthusiasm for life. "
        "You love freedom, travel and wide horizons. "
        "You have a philosophical mind and a natural interest in religion, law and higher "
        "learning. "
        "You are honest to the point of bluntness. "
        "You may speak before you think and hurt feelings without meaning to. "
        "You are generous and quick to forgive. "
        "You dislike petty rules and narrow minds. "
        "You have a good sense of humour and a gift for inspiring others. "
        "You may promise more than you can deliver. "
        "You grow restless when confined for long. "
        "You respect teachers and traditions even while you question them. "
        "You are sporting, adventurous and fond of animals, horses above all. "
        "You keep faith in a good outcome when others give up.",
        "You do well as a teacher, lawyer, priest, professor, publisher, travel guide, athlete or "
        "adviser, and in foreign trade. "
        "You are open-handed with money and may gamble on hope, yet fortune often favours you, "
        "especially through learning and long journeys.",
        "You are a cheerful, adventurous lover who needs plenty of space. "
        "You seek a partner who shares your ideals and your love of exploring. "
        "Marriage may come after some wandering, but once you commit you are sincere. "
        "You give your children room to grow and a lifelong love of learning.",
        "You are prone to trouble in the hips and thighs, sciatica and a sluggish liver from rich "
        "food. "
        "You stay well with regular exercise and moderation.",
    },
    // ---- Capricorn, Makara: Saturn, the knees -------------------------------
    {
        "You have a lean, bony frame of medium height, a thin face and well-defined features. "
        "Your eyes are serious and steady, and you often look older in youth and younger in later "
        "life.",
        "You are ambitious, patient and thoroughly practical. "
        "You set long-term goals and climb towards them step by step. "
        "You have a strong sense of responsibility from an early age. "
        "You respect tradition, order and hard-won experience. "
        "You are reserved with strangers and slow to show feeling. "
        "You may seem cold when you are only cautious. "
        "You have a dry, quiet sense of humour. "
        "You work harder than almost anyone you know. "
        "You may worry about the future and lean towards pessimism. "
        "You are prudent, disciplined and hard to discourage. "
        "You keep your promises and your dignity. "
        "You earn respect rather than popularity, and you value it more. "
        "You grow warmer, freer and happier with the years.",
        "You excel in administration, government service, management, engineering, construction, "
        "mining, agriculture and any organisation with a clear ladder to climb. "
        "You are careful, even frugal, with money and build your wealth slowly and securely.",
        "You are cautious in love and take courtship seriously. "
        "You look for a partner who is dependable and respectable, and you may marry late or "
        "someone of a different age. "
        "Once married, you are faithful and dutiful. "
        "You are a firm but caring parent who teaches your children discipline and thrift.",
        "You are prone to weak or stiff knees, joint pain, rheumatism, dry skin and trouble with "
        "the teeth and bones. "
        "Warmth and gentle exercise keep you supple.",
    },
    // ---- Aquarius, Kumbha: Saturn, the calves and ankles --------------------
    {
        "You have a compact, well-formed figure with a distinctive, open face. "
        "Your eyes are clear and thoughtful, your complexion is fair, and your style is often a "
        "little unusual.",
        "You are independent, original and concerned with the welfare of all. "
        "You think for yourself and follow no crowd. "
        "You have a scientific, inventive mind that looks ahead of its time. "
        "You are friendly with everyone yet close to few. "
        "You value truth, fairness and freedom above comfort. "
        "You may seem detached when you are only thinking. "
        "You are loyal to your principles and to your friends. "
        "You can be stubborn once you have reasoned something through. "
        "You enjoy groups, causes and societies that work for change. "
        "You dislike being told what to feel. "
        "You are patient and quietly persistent, as a child of Saturn should be. "
        "You may keep your own feelings at arm's length. "
        "You are a true humanitarian at heart.",
        "You do well in science, technology, engineering, research, astrology, social reform, "
        "aviation and work for large organisations or charities. "
        "You keep modest needs of your own but may spend freely on causes and friends.",
        "You seek a partner who is first of all a friend and an equal. "
        "You need respect for your independence, and possessiveness drives you away. "
        "Your marriage may be unconventional but is often lasting. "
        "You are a tolerant, broad-minded parent who treats your children as individuals from the "
        "start.",
        "You are prone to poor circulation, varicose veins, cramps and weakness in the calves and "
        "ankles. "
        "Regular walking and warm feet keep you well.",
    },
    // ---- Pisces, Meena: Jupiter, the feet -----------------------------------
    {
        "You have a soft, rounded build of short or medium height with small hands and feet. "
        "Your eyes are large, dreamy and often moist, and your face is gentle and kind.",
        "You are gentle, compassionate and deeply imaginative. "
        "You feel the joys and sorrows of others as if they were your own. "
        "You have a rich inner life of dreams and intuitions. "
        "You are kind, forgiving and generous to a fault. "
        "You may find it hard to say no. "
        "You are drawn to music, poetry, art and spiritual study. "
        "You may drift or avoid hard decisions when life turns harsh. "
        "You are adaptable and easygoing in company. "
        "You may trust people who do not deserve it. "
        "You have a natural faith in something greater than yourself. "
        "You need quiet time alone to recover your strength. "
        "You are modest about your gifts. "
        "You help others without expecting reward.",
        "You suit caring and creative callings: medicine, nursing, charity work, religion, music, "
        "film, poetry, photography and work near water or ships. "
        "You are generous and sometimes careless with money, so a practical adviser protects your "
        "savings.",
        "You are a tender, devoted romantic who loves with your whole heart. "
        "You seek a partner who understands your sensitivity and shares your dreams. "
        "You may idealise the one you love. "
        "Your marriage flourishes on kindness and sympathy, and you are a patient, affectionate "
        "parent.",
        "You are prone to sore or swollen feet, a sluggish lymph, colds, fluid retention and "
        "sensitivity to medicines and alcohol. "
        "Rest and care of your feet serve you well.",
    },
}};

}  // namespace modLagnaInformation::detail
