-- Duskhollow: the save a new player starts from.

CREATE TABLE 'GameSetting'('BGM' INTEGER, 'SFX' INTEGER, 'JoyStickPos' INTEGER, 'JoyStickSize' INTEGER, 'Vibrate' INTEGER, 'SkipDrawEffect' INTEGER);
CREATE TABLE 'InGameCharStat' ('Idx' INTEGER, 'Name' TEXT, 'Level' INTEGER, 'Exp' INTEGER, 'ATK' NUMERIC, 'ATKSPD' NUMERIC, 'DEF' NUMERIC, 'SPD' NUMERIC, 'MaxHP' NUMERIC, 'EvadeProb' NUMERIC, 'CritProb' NUMERIC, 'CritDMG' NUMERIC, 'DecrCoolDown' NUMERIC, 'Range' NUMERIC, 'Selected' INTEGER, 'StatPoint' INTEGER, PRIMARY KEY('Idx'));
CREATE TABLE 'Inventory' ('InvenIdx' INTEGER, 'Slot' INTEGER, 'ID' INTEGER, 'Type' INTEGER, 'Name' TEXT, 'Grade' INTEGER, 'ATK' NUMERIC, 'DEF' NUMERIC, 'HP' NUMERIC, 'ATKSPD' NUMERIC, 'MoveSpeed' NUMERIC, 'EvadeProb' NUMERIC,  'CritProb' NUMERIC, 'CritDMG' NUMERIC, 'DecrCoolDown' NUMERIC, 'Materials' TEXT, 'Level' INTEGER, 'Cost' INTEGER);
CREATE TABLE 'SkillCollection' ('Idx' INTEGER, 'SkillName' TEXT, 'Have' INTEGER, 'BestLevel' INTEGER, PRIMARY KEY('Idx'));
CREATE TABLE 'Goods' ('Coin' INTEGER, 'Jewel' INTEGER, 'EnhanceStone' INTEGER, 'HolyWater' INTEGER, 'FairyDust' INTEGER);
CREATE TABLE 'BestScore' ('Stage' INTEGER, 'BasicTime' TEXT, 'HardTime' TEXT, 'ExtremeTime' TEXT, 'HellTime' TEXT, 'BasicLevel' INTEGER, 'HardLevel' INTEGER, 'ExtremeLevel' INTEGER, 'HellLevel' INTEGER, 'Clear' INTEGER, 'LastClear' INTEGER, 'KillEnemy' INTEGER, 'TodayKillEnemy' INTEGER);
CREATE TABLE 'PetInven' ('Idx' INTEGER, 'Type' INTEGER, 'Name' TEXT, 'Grade' INTEGER, 'Level' INTEGER, 'Stat' INTEGER, 'Value' NUMERIC, 'Quantity' INTEGER, 'Accom' INTEGER);
CREATE TABLE 'AdsData'( 'Idx' INTEGER NOT NULL, 'AdsDate' TEXT DEFAULT '1900-01-01 00:00:00', 'AdsCount' INTEGER, PRIMARY KEY('Idx'));
CREATE TABLE 'Login'('LastLoginTime' TEXT, 'LastInvenCount' INTEGER, 'LastSkillCount' INTEGER, 'FirstLogin' INTEGER, 'LastLoginDay' INTEGER);
CREATE TABLE 'BattlePassData' ('Category' INTEGER, 'Pass' INTEGER, 'GetNormalReward' TEXT, 'GetExtraReward' TEXT, 'CompletePass' INTEGER);
CREATE TABLE 'EXPData'('PlayerLv' INTEGER, 'PlayerExp' INTEGER, 'EquipSummonLv' INTEGER, 'EquipSummonExp' INTEGER, 'PetSummonLv' INTEGER, 'PetSummonExp' INTEGER);
CREATE TABLE 'EggInven'('Grade' INTEGER, 'Quantity' INTEGER);
CREATE TABLE 'Incubator'('Grade' INTEGER, 'Time' TEXT, 'PutOn' INTEGER);
CREATE TABLE 'EquipData' ('CharIdx' INTEGER, 'EquipSlot' INTEGER, 'Slot' INTEGER, 'ID' INTEGER, 'Name' TEXT, 'Type' INTEGER, 'Grade' INTEGER, 'ATK' NUMERIC, 'DEF' NUMERIC, 'HP' NUMERIC, 'ATKSPD' NUMERIC, 'MoveSpeed' NUMERIC, 'EvadeProb' NUMERIC, 'CritProb' NUMERIC, 'CritDMG' NUMERIC, 'DecrCoolDown' NUMERIC, 'Level' INTEGER, 'Cost' INTEGER);
CREATE TABLE 'Quest' ('Category' INTEGER, 'Idx' INTEGER, 'Title' TEXT, 'Desc' TEXT, 'Mission' TEXT, 'RewardType' INTEGER, 'Reward' INTEGER, 'ShowPopup' INTEGER, 'Count' INTEGER, 'NeedCount' INTEGER, 'GetReward' INTEGER, 'Progress' INTEGER, PRIMARY KEY('Category', 'Idx'));

-- Sound, music, free joystick of medium size, vibration on, reveal effects shown.
INSERT INTO GameSetting (BGM, SFX, JoyStickPos, JoyStickSize, Vibrate, SkipDrawEffect) VALUES (1, 1, 1, 1, 1, 0);

-- Starting wallet: a few summons and a couple of enhancements.
INSERT INTO Goods (Coin, Jewel, EnhanceStone, HolyWater, FairyDust) VALUES (1000, 300, 20, 2, 1);

INSERT INTO Login (LastLoginTime, LastInvenCount, LastSkillCount, FirstLogin, LastLoginDay) VALUES ('1900-01-01 00:00:00', 0, 0, 0, 0);

INSERT INTO EXPData (PlayerLv, PlayerExp, EquipSummonLv, EquipSummonExp, PetSummonLv, PetSummonExp) VALUES (1, 0, 1, 0, 1, 0);

-- One egg row per grade.
INSERT INTO EggInven (Grade, Quantity) VALUES
  (0, 0),
  (1, 0),
  (2, 0),
  (3, 0),
  (4, 0),
  (5, 0);

-- Three empty incubators.
INSERT INTO Incubator (Grade, Time, PutOn) VALUES
  (-1, '1900-01-01 00:00:00', 0),
  (-1, '1900-01-01 00:00:00', 0),
  (-1, '1900-01-01 00:00:00', 0);

-- Worn items, eight slots per hero in slot order. The fighter starts with an
-- old long sword, the archer with a hunting bow and wooden arrows.
INSERT INTO EquipData (CharIdx, EquipSlot, Slot, ID, Name, Type, Grade, ATK, DEF, HP, ATKSPD, MoveSpeed, EvadeProb, CritProb, CritDMG, DecrCoolDown, Level, Cost) VALUES
  (0, 0, 0, 0, '낡은 장검', 0, 0, 15.6, 0, 0, 0.05, 0, 0, 0, 0, 0, 1, 50),
  (0, 1, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 2, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 3, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 4, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 5, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 6, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (0, 7, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 0, 0, 4, '사냥꾼의 활', 3, 0, 12.5, 0, 0, 0.1, 0, 0, 0, 0, 0, 1, 50),
  (1, 1, 0, 5, '나무 화살', 4, 0, 6.25, 0, 0, 0.1, 0, 0, 0, 0, 0, 1, 50),
  (1, 2, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 3, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 4, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 5, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 6, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 7, -1, -1, '', -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Guide quests, one chain in category 0; Idx is the quest number. RewardType 1
-- pays Reward jewels. ShowPopup: -1 nothing, 0 the hint button counts the
-- quest, n opens lobby window n (1 inventory, 2 summon, 3 stage entry, 4 shop,
-- 5 pets, 6 battle pass, 7 community, 8 skill collection).
INSERT INTO Quest (Category, Idx, Title, Desc, Mission, RewardType, Reward, ShowPopup, Count, NeedCount, GetReward, Progress) VALUES
  (0, 0, '모험의 시작', '황혼 골짜기에 온 것을 환영합니다!', '안내 버튼 누르기', 1, 10, 0, 0, 1, 0, 0),
  (0, 1, '장비 확인', '인벤토리에서 장비와 능력치를 확인하세요.', '인벤토리 열기', 1, 10, 1, 0, 1, 0, 0),
  (0, 2, '장비 소환', '보석으로 새 장비를 소환해 보세요.', '장비 11회 소환하기', 1, 30, 2, 0, 11, 0, 0),
  (0, 3, '장비 장착', '장비를 장착하면 영웅이 강해집니다.', '장비 3개 장착하기', 1, 20, 1, 0, 3, 0, 0),
  (0, 4, '자동 장착', '가장 좋은 장비를 한 번에 장착해 보세요.', '자동 장착 사용하기', 1, 20, 1, 0, 1, 0, 0),
  (0, 5, '첫 출전', '전장으로 나가 몬스터를 물리치세요!', '전투 시작하기', 1, 30, 3, 0, 1, 0, 0),
  (0, 6, '오러 소드', '오러 소드 버튼을 눌러 검을 날려 보세요.', '전투에서 오러 소드 사용하기', 1, 30, 3, 0, 1, 0, 0),
  (0, 7, '스킬 습득', '레벨이 오르면 새 스킬을 배울 수 있습니다.', '전투에서 스킬 10개 배우기', 1, 30, 3, 0, 10, 0, 0),
  (0, 8, '전리품 상자', '몬스터가 떨어뜨린 상자에는 보상이 들어 있습니다.', '전리품 상자 3개 줍기', 1, 30, 3, 0, 3, 0, 0),
  (0, 9, '장비 강화', '코인으로 장비를 강화해 능력치를 올리세요.', '장비 강화 5회 시도하기', 1, 30, 1, 0, 5, 0, 0),
  (0, 10, '가득 찬 가방', '가방이 90칸 넘게 차면 출전 전에 경고가 나옵니다. 100칸이 넘는 장비는 사라집니다.', '장비 90개 이상 들고 출전하기', 1, 20, 3, 0, 1, 0, 0),
  (0, 11, '장비 판매', '필요 없는 장비는 팔아서 코인으로 바꾸세요.', '장비 3개 판매하기', 1, 30, 1, 0, 3, 0, 0),
  (0, 12, '장비 분해', '장비를 분해하면 강화석을 얻습니다.', '장비 3개 분해하기', 1, 30, 1, 0, 3, 0, 0),
  (0, 13, '배틀패스', '전투 목표를 달성하고 패스 보상을 받으세요.', '안내 버튼을 눌러 확인하기', 1, 30, 0, 0, 1, 0, 0),
  (0, 14, '무료 보석', '상점에서 매일 보석을 무료로 받을 수 있습니다.', '상점에서 무료 보석 받기', 1, 30, 4, 0, 2, 0, 0),
  (0, 15, '커뮤니티', '커뮤니티에서 새 소식을 확인하세요.', '커뮤니티 방문하기', 1, 50, 7, 0, 1, 0, 0);
